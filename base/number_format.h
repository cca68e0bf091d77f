// The scene file's number texts: N(x), the vector text and the length of the description line.
#pragma once

#include <string>

// x with 4 decimals, "-" on every value below zero (also one that rounds to zero).
std::string FormatNumber(double x);

// "< " N(x) ", " N(y) ", " N(z) " >"; a zero component, negative zero included, is 0.0000.
std::string FormatVector(double x, double y, double z);

// The length with 1 decimal: 35 gives 35.0, 12.25 gives 12.3.
std::string FormatLength(double length);

// Locale-free fixed-point number text with exact rounding, shared by the scene and mesh writers.
#pragma once

#include <string>

enum class TZeroSign {
    // "-" only on values below zero: negative zero is written like zero.
    NegativeValuesOnly,
    // "-" on every value whose sign bit is set, negative zero included.
    SignBit,
};

// Appends x with exactly `decimals` (0 to 4) digits after a "." point, rounded half away from
// zero on the exact binary value of x. No padding, no plus sign, no exponent. A value that
// rounds to zero keeps its "-" when the sign rule asks for it. Throws std::domain_error for
// infinities and NaNs, which no output may hold.
void AppendFixed(std::string& out, double x, int decimals, TZeroSign zeroSign);

inline std::string FixedText(double x, int decimals, TZeroSign zeroSign)
{
    std::string text;
    AppendFixed(text, x, decimals, zeroSign);
    return text;
}

// x with up to `decimals` decimals and no trailing zeros, nor a point without digits after it:
// 35, 7.5, 20.0313 for 4 decimals. Negative zero is written like zero.
std::string ShortFixedText(double x, int decimals);

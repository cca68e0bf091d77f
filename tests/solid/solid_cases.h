// The fasteners the solid tests build: every record at the lengths that matter.
#pragma once

#include "model/fastener.h"

#include <ostream>
#include <string>
#include <vector>

struct TSolidCase {
    TFastener Fastener;
    std::string Label; // letters, digits and underscores, for test names: "M10B_L35"
};

// Test listings show the label, not the bytes.
inline void PrintTo(const TSolidCase& solidCase, std::ostream* out)
{
    *out << solidCase.Label;
}

// Every record; bolts at their stored length, the shortest solid length, the shortest and
// longest lengths their size offers, and a fractional length. Nuts and washers once each.
std::vector<TSolidCase> AllSolidCases();

// The record's fastener at a length (any record's length for nuts and washers).
TFastener FastenerNamed(const std::string& name, float length = 0.0f);

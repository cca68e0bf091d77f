// The cells the standards' listings write their figures in: numbers to three decimals, limits
// and length windows as "min-max".
#pragma once

#include "standard/iso_standards.h"

#include <string>
#include <vector>

namespace listing {

// A table's rows of cells, the heading row first.
using TRows = std::vector<std::vector<std::string>>;

// The value to three decimals without trailing zeros: "12", "0.35", "4.375".
std::string Number(double value);
// "0.15-0.6"
std::string LimitsText(const TLimits& limits);
// The lengths a screw of this size takes, "20-120"; the size must have a window.
std::string WindowText(const TIsoStandard& standard, int size);

} // namespace listing

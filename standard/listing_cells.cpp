// The cells of the standards' listings.
#include "standard/listing_cells.h"

#include "base/fixed_decimal.h"

namespace listing {

namespace {

constexpr int kDecimals = 3;

} // namespace

std::string Number(double value)
{
    return ShortFixedText(value, kDecimals);
}

std::string LimitsText(const TLimits& limits)
{
    return Number(limits.Min) + "-" + Number(limits.Max);
}

std::string WindowText(const TIsoStandard& standard, int size)
{
    const TSizeLengths& window = *FindIsoLengthWindow(standard, size);
    return Number(window.Shortest) + "-" + Number(window.Longest);
}

} // namespace listing

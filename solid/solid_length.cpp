// The tip chamfer's height and the shortest shaft a bolt's solid can have.
#include "solid/solid.h"

#include <cmath>

namespace {

// The plain part of the shaft is at least this long, so its rings stay apart in single
// precision; it is also the last digit of the lengths the scene writes.
constexpr double kShortestPlainShaft = 0.0001;

} // namespace

double TipChamferHeight(const TFastener& fastener)
{
    return 0.5 * (static_cast<double>(fastener.Dims.Diameter) - fastener.Dims.CoreDiameter);
}

double ShortestSolidLength(const TFastener& fastener)
{
    if (!HasShaft(fastener.Type))
        return 0.0;
    // Rounded to the 0.0001 mm grid so the figure a message shows is one the user can type.
    const double shortest = TipChamferHeight(fastener) + kShortestPlainShaft;
    return std::round(shortest * 10000.0) / 10000.0;
}

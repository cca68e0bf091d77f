// The trimmed hexagon's radius and feature angles, and the chamfer cone from the derived values.
#include "solid/hex_outline.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr double kSixth = std::numbers::pi / 3.0;

} // namespace

THexOutline THexOutline::Of(const TFastener& fastener)
{
    return {0.5 * fastener.Dims.KeyWidth, fastener.Derived.CornerRadius};
}

double THexOutline::RadiusAt(double angle) const
{
    // The angle from the normal of the nearest flat.
    const double fromFlat =
        angle - kSixth / 2.0 - kSixth * std::round((angle - kSixth / 2.0) / kSixth);
    return std::min(CornerRadius, Apothem / std::cos(fromFlat));
}

std::vector<double> THexOutline::FeatureAngles(bool withFlatMiddles) const
{
    assert(CornerRadius > Apothem);
    // Half the angle the trimming circle takes from each corner.
    const double cornerHalf = std::max(0.0, kSixth / 2.0 - std::acos(Apothem / CornerRadius));
    std::vector<double> angles;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = corner * kSixth;
        angles.push_back(angle);
        if (cornerHalf > 0.0) {
            angles.push_back(angle - cornerHalf);
            angles.push_back(angle + cornerHalf);
        }
        if (withFlatMiddles)
            angles.push_back(angle + kSixth / 2.0);
    }
    return angles;
}

TChamferCone TChamferCone::Of(const TFastener& fastener)
{
    const double rise = fastener.Derived.ChamferRise;
    const double height = fastener.Dims.HeadHeight;
    // The scene's cone: apex at rise + height, radius ChamferScale at 1 below the bottom face.
    return {rise + height, fastener.Derived.ChamferScale / (rise + height + 1.0)};
}

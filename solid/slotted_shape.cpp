// The slotted bolt's cheese head: a cone drawn in by 4°, a rounded rim, a flat top, and the slot
// along the x axis whose walls and floor each profile crosses at its own distance.
#include "solid/body_shapes.h"
#include "solid/sample_angles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kDrawIn = std::numbers::pi / 45.0;

struct TSlottedHead {
    double BaseRadius; // at the bearing face
    double Top;        // height of the top face
    double Round;      // radius of the rounded rim
    double ConeTop;    // height where the side meets the rim
    double ConeTopRadius;
    double RimCentreRadius;
    double HalfSlot; // half the slot's width
    double Floor;    // height of the slot's floor
    int RoundSteps;

    double SideRadiusAt(double z) const { return BaseRadius - z * std::tan(kDrawIn); }
    double SideHeightAt(double radius) const { return (BaseRadius - radius) / std::tan(kDrawIn); }
    // Point `step` of the rim, from where the side meets it (0) to the top face (RoundSteps).
    TSweepPoint RimPoint(int step) const
    {
        const double turn = kDrawIn + (0.5 * std::numbers::pi - kDrawIn) * step / RoundSteps;
        return {RimCentreRadius + Round * std::cos(turn), Top - Round + Round * std::sin(turn)};
    }
    // The point of the side or rim at this distance from the axis.
    TSweepPoint OutsideAt(double radius) const
    {
        if (radius >= ConeTopRadius)
            return {radius, SideHeightAt(radius)};
        const double turn = std::acos(std::min(1.0, (radius - RimCentreRadius) / Round));
        return {radius, Top - Round + Round * std::sin(turn)};
    }
};

TSlottedHead SlottedHeadOf(const TFastener& fastener, int segments)
{
    const TFastenerRecord& dims = fastener.Dims;
    TSlottedHead head{};
    head.BaseRadius = 0.5 * dims.HeadDiameter;
    head.Top = dims.HeadHeight;
    head.Round = dims.ExtraSize;
    // The rim is tangent to the drawn-in side and to the top face.
    head.ConeTop = head.Top - head.Round * (1.0 - std::sin(kDrawIn));
    head.ConeTopRadius = head.SideRadiusAt(head.ConeTop);
    head.RimCentreRadius = head.ConeTopRadius - head.Round * std::cos(kDrawIn);
    head.HalfSlot = 0.5 * dims.KeyWidth;
    head.Floor = head.Top - dims.EdgeSize;
    head.RoundSteps = ArcSteps(0.5 * std::numbers::pi - kDrawIn, segments);
    return head;
}

// The angles at which a slot wall crosses the floor's edge, the side's top and every rim point,
// so the wall's outline runs through the profiles' own points.
std::vector<double> SlotFeatureAngles(const TSlottedHead& head)
{
    std::vector<double> radii = {head.SideRadiusAt(head.Floor), head.ConeTopRadius};
    for (int step = 1; step <= head.RoundSteps; ++step)
        radii.push_back(head.RimPoint(step).R);
    std::vector<double> angles = {0.5 * std::numbers::pi, 1.5 * std::numbers::pi};
    for (const double radius : radii) {
        const double angle = std::asin(head.HalfSlot / radius);
        for (const double mirrored : {angle, std::numbers::pi - angle, std::numbers::pi + angle,
                                      2.0 * std::numbers::pi - angle})
            angles.push_back(mirrored);
    }
    return angles;
}

void SlottedProfileAt(const TSlottedHead& head, double angle, TProfile& profile)
{
    const double sine = std::fabs(std::sin(angle));
    // Where this profile meets a slot wall; along the slot's middle it never does.
    const double wall = sine * head.BaseRadius > head.HalfSlot
                            ? head.HalfSlot / sine
                            : std::numeric_limits<double>::infinity();
    const TSweepPoint floorEdge = {head.SideRadiusAt(head.Floor), head.Floor};
    profile.push_back({head.BaseRadius, 0.0});
    profile.push_back(floorEdge);
    if (wall >= floorEdge.R) {
        // Through the slot's open end: the side up to the floor, then the floor.
        profile.insert(profile.end(), static_cast<std::size_t>(head.RoundSteps) + 3, floorEdge);
        profile.push_back({0.0, head.Floor});
        return;
    }
    // Up the side and rim until the wall, down the wall, along the floor.
    const TSweepPoint wallTop =
        wall > head.RimCentreRadius ? head.OutsideAt(wall) : TSweepPoint{wall, head.Top};
    const auto clipped = [&](TSweepPoint p) { return p.R < wall ? wallTop : p; };
    profile.push_back(clipped({head.ConeTopRadius, head.ConeTop}));
    for (int step = 1; step <= head.RoundSteps; ++step)
        profile.push_back(clipped(head.RimPoint(step)));
    profile.push_back(wallTop);
    profile.push_back({wall, head.Floor});
    profile.push_back({0.0, head.Floor});
}

} // namespace

TSweptShape SlottedHeadShape(const TFastener& fastener, int segments)
{
    const TSlottedHead head = SlottedHeadOf(fastener, segments);
    TSweptShape shape;
    shape.Angles = SampleAngles(SlotFeatureAngles(head), segments);
    shape.ProfileAt = [head](double angle, TProfile& profile) {
        SlottedProfileAt(head, angle, profile);
    };
    return shape;
}

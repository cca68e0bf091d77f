// The constructive shape's volume worked out from the scene's primitives: every cross-section at
// a height is a disc, a hexagon cut by circles or a disc less a strip, whose area plane geometry
// gives exactly; Simpson's rule on many steps integrates the areas over the height.
#include "csg_volume.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

double Simpson(const std::function<double(double)>& f, double from, double to)
{
    constexpr int kSteps = 4000;
    const double h = (to - from) / kSteps;
    double sum = f(from) + f(to);
    for (int i = 1; i < kSteps; ++i)
        sum += f(from + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

// Simpson's rule on each piece between the breaks, where the integrand has its kinks.
double SimpsonPieces(const std::function<double(double)>& f, std::vector<double> breaks)
{
    std::sort(breaks.begin(), breaks.end());
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        sum += Simpson(f, breaks[i], breaks[i + 1]);
    return sum;
}

double Disc(double r)
{
    return kPi * r * r;
}

// A regular hexagon of this apothem cut by a disc about its centre.
double HexagonInDisc(double apothem, double radius)
{
    if (radius <= apothem)
        return Disc(radius);
    const double cornerRadius = apothem * 2.0 / std::sqrt(3.0);
    if (radius >= cornerRadius)
        return 2.0 * std::sqrt(3.0) * apothem * apothem;
    // The disc less the six segments beyond the flats.
    const double segment = radius * radius * std::acos(apothem / radius) -
                           apothem * std::sqrt(radius * radius - apothem * apothem);
    return Disc(radius) - 6.0 * segment;
}

// The part of a disc about the axis inside the strip |y| < halfWidth.
double StripInDisc(double halfWidth, double radius)
{
    if (radius <= halfWidth)
        return Disc(radius);
    return 2.0 * (halfWidth * std::sqrt(radius * radius - halfWidth * halfWidth) +
                  radius * radius * std::asin(halfWidth / radius));
}

double Frustum(double height, double r1, double r2)
{
    return kPi * height / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2);
}

// The threaded cylinder down to the tip cone, and the cone: the shaft of every bolt.
double ShaftVolume(const TFastenerRecord& dims)
{
    const double tip = (double(dims.Diameter) - dims.CoreDiameter) / 2.0;
    return Disc(dims.Diameter / 2.0) * (dims.Length - tip) +
           Frustum(tip, dims.CoreDiameter / 2.0, dims.Diameter / 2.0);
}

// The chamfer cone of the hexagon bodies: apex ChamferRise above the top face, radius
// ChamferScale at 1 below the bottom face.
double ConeRadius(const TFastener& fastener, double z)
{
    const double apex = double(fastener.Derived.ChamferRise) + fastener.Dims.HeadHeight;
    return fastener.Derived.ChamferScale * (apex - z) / (apex + 1.0);
}

// Where the chamfer cone's radius is the corner radius: below, the cone cuts nothing.
double CornerHeight(const TFastener& fastener)
{
    const double apex = double(fastener.Derived.ChamferRise) + fastener.Dims.HeadHeight;
    return apex - fastener.Derived.CornerRadius * (apex + 1.0) / fastener.Derived.ChamferScale;
}

double HexBoltVolume(const TFastener& fastener)
{
    const TFastenerRecord& dims = fastener.Dims;
    const double apothem = dims.KeyWidth / 2.0;
    // The collar's overlap with the hexagon lies inside the hexagon; the union is the collar up
    // to EdgeSize, then the hexagon.
    const auto hexagon = [&](double z) {
        return HexagonInDisc(
            apothem, std::min<double>(fastener.Derived.CornerRadius, ConeRadius(fastener, z)));
    };
    return ShaftVolume(dims) + Disc(apothem) * dims.EdgeSize +
           SimpsonPieces(hexagon, {dims.EdgeSize, CornerHeight(fastener), dims.HeadHeight});
}

double NutVolume(const TFastener& fastener)
{
    const TFastenerRecord& dims = fastener.Dims;
    const double top = dims.HeadHeight;
    const auto hexagon = [&](double z) {
        const double cut = std::min({double(fastener.Derived.CornerRadius), ConeRadius(fastener, z),
                                     ConeRadius(fastener, top - z)});
        return HexagonInDisc(dims.KeyWidth / 2.0, cut);
    };
    const double corner = CornerHeight(fastener);
    return SimpsonPieces(hexagon, {0.0, top - corner, corner, top}) -
           Disc(dims.CoreDiameter / 2.0) * top;
}

double SocketBoltVolume(const TFastener& fastener)
{
    const TFastenerRecord& dims = fastener.Dims;
    const double radius = dims.HeadDiameter / 2.0;
    const double round = dims.ExtraSize;
    const double rim = radius - round;
    // The quarter disc of the rounded edge turned about the axis (Pappus): its centroid lies
    // 4e/3π out from the rounding's centre.
    const double roundedEdge =
        2.0 * kPi * (rim + 4.0 * round / (3.0 * kPi)) * kPi * round * round / 4.0;
    const double head = Disc(radius) * (dims.HeadHeight - round) + Disc(rim) * round + roundedEdge;
    const double socketFloor = 0.455 * dims.Diameter;
    const double socket = HexagonInDisc(dims.KeyWidth / 2.0, fastener.Derived.CornerRadius) *
                          (dims.HeadHeight - socketFloor);
    return ShaftVolume(dims) + head - socket;
}

double SlottedBoltVolume(const TFastener& fastener)
{
    const TFastenerRecord& dims = fastener.Dims;
    const double drawIn = kPi / 45.0;
    const double base = dims.HeadDiameter / 2.0;
    const double round = dims.ExtraSize;
    const double coneHeight = dims.HeadHeight - round * (1.0 - std::sin(drawIn));
    const double coneTop = base - coneHeight * std::tan(drawIn);
    const double rimCentre = coneTop - round * std::cos(drawIn);
    const double halfSlot = dims.KeyWidth / 2.0;
    const double slotFloor = dims.HeadHeight - dims.EdgeSize;

    // Below the rim the head is the cone less the slot above its floor.
    const auto coneSection = [&](double z) {
        const double r = base - z * std::tan(drawIn);
        return Disc(r) - (z > slotFloor ? StripInDisc(halfSlot, r) : 0.0);
    };
    // The rim, taken by the angle round the torus's tube so the integrand stays smooth where
    // the tube meets the top face.
    const auto rimSection = [&](double turn) {
        const double r = rimCentre + round * std::cos(turn);
        return (Disc(r) - StripInDisc(halfSlot, r)) * round * std::cos(turn);
    };
    const double head = Simpson(coneSection, 0.0, slotFloor) +
                        Simpson(coneSection, slotFloor, coneHeight) +
                        Simpson(rimSection, drawIn, kPi / 2.0);
    return ShaftVolume(dims) + head;
}

} // namespace

double CsgVolume(const TFastener& fastener)
{
    switch (fastener.Type) {
    case TFastenerType::HexBolt:
        return HexBoltVolume(fastener);
    case TFastenerType::SocketBolt:
        return SocketBoltVolume(fastener);
    case TFastenerType::SlottedBolt:
        return SlottedBoltVolume(fastener);
    case TFastenerType::Nut:
        return NutVolume(fastener);
    case TFastenerType::Washer:
        return (Disc(fastener.Dims.HeadDiameter / 2.0) - Disc(fastener.Dims.Diameter / 2.0)) *
               fastener.Dims.HeadHeight;
    }
    return 0.0;
}

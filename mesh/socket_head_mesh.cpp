// WriteSocketHead: the cylindrical head of the bolt with inner hexagon, its rounded top edge and
// the hexagon socket with cut corners and a flat floor.
#include "mesh/mesh_helpers.h"
#include "mesh/mesh_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mesh {

namespace {

constexpr double kPi = std::numbers::pi;

// The measures of the head and the points of side 0, which every side turns to its place.
struct TSocketHead {
    float Height;
    int Steps;
    double FillStep;
    // The full socket hexagon's corner radius.
    double CornerRadius;
    double CutAngle;
    float FloorZ;
    TPoint3 CornerPoint, CornerNext, SideNext, CutTip, CutPoint, FloorCentre;
};

// One end of a side's socket outline: the tip of the corner cut on the cutting circle, the point
// where the cut meets the side, and both at the height of the floor.
struct TCutCorner {
    TPoint3 Tip, Cut, TipFloor, CutFloor;
};

// The last points the top-face fill of a side reached, on the corner circle and on the side.
struct TFillEdge {
    TPoint3 Corner, Side;
};

// The point of the top plane where the ray at angle v meets the hexagon side from (R, 0) to the
// corner at 60 degrees.
TPoint3 SidePoint(const TSocketHead& head, double v)
{
    const double x = HexRayX(v, head.CornerRadius);
    return {static_cast<float>(x), static_cast<float>(x * std::sin(v) / std::cos(v)), head.Height};
}

TSocketHead SocketHead(const TFastener& fastener, int segments)
{
    TSocketHead head{};
    head.Height = fastener.Dims.HeadHeight;
    // Fewer than six segments would leave no step along a side; one step per side is the least.
    head.Steps = std::max(segments / 6, 1);
    head.FillStep = (kPi / 3.0) / head.Steps;
    // The full socket hexagon's corner radius, and the circle that cuts its corners.
    const double corner = 0.5 * fastener.Dims.KeyWidth / std::cos(kPi / 6.0);
    const double cut = 0.99 * corner;
    // Where the cutting circle crosses side 0: x^2 + 3(R - x)^2 = (0.99 R)^2, and
    // 3.6816 = 36 - 16 (3 - 0.99^2).
    const double cutX = 0.75 * corner + std::sqrt(3.6816) * corner / 8.0;
    const double cutY = std::sqrt(cut * cut - cutX * cutX);
    head.CornerRadius = corner;
    head.CutAngle = std::atan(cutY / cutX);
    head.FloorZ = static_cast<float>(0.455 * fastener.Dims.Diameter);
    head.CornerPoint = {static_cast<float>(corner), 0.0f, head.Height};
    head.CornerNext = RotateZ(head.CornerPoint, head.FillStep);
    head.SideNext = SidePoint(head, head.FillStep);
    head.CutTip = {static_cast<float>(cut), 0.0f, head.Height};
    head.CutPoint = {static_cast<float>(cutX), static_cast<float>(cutY), head.Height};
    head.FloorCentre = {0.0f, 0.0f, head.FloorZ};
    return head;
}

// Underside, side, rounded edge and the top annulus in to the socket's corners. The rounding
// takes its radii at 15..60 degrees and its heights at 20..80 degrees.
void WriteRevolvedBody(TTriangleSink& sink, const TFastener& fastener, const TSocketHead& head,
                       int segments)
{
    const TFastenerRecord& dims = fastener.Dims;
    const double edge = dims.EdgeSize;
    const double a = 0.5 * dims.HeadDiameter - edge;
    const double b = dims.HeadHeight - edge;
    auto rounding = [&](double radiusDegrees, double heightDegrees) -> TProfilePoint {
        return {static_cast<float>(a + edge * std::cos(radiusDegrees * kPi / 180.0)),
                static_cast<float>(b + edge * std::sin(heightDegrees * kPi / 180.0))};
    };
    const float headRadius = static_cast<float>(0.5 * dims.HeadDiameter);
    const std::array<TProfilePoint, 9> profile = {{
        {static_cast<float>(0.5 * dims.Diameter), 0.0f},
        {headRadius, 0.0f},
        {headRadius, static_cast<float>(b)},
        rounding(15, 20),
        rounding(30, 40),
        rounding(45, 60),
        rounding(60, 80),
        {static_cast<float>(a), head.Height},
        {static_cast<float>(head.CornerRadius), head.Height},
    }};
    Revolve(sink, 2.0 * kPi, 0.0, segments, "010", profile);
}

TCutCorner CutCorner(const TPoint3& tip, const TPoint3& cut, float floorZ)
{
    return {tip, cut, WithZ(tip, floorZ), WithZ(cut, floorZ)};
}

// The top face at the corner theta, then the corner facet from its cut tip to side k.
TFillEdge WriteNearCorner(TTriangleSink& sink, const TSocketHead& head, double theta,
                          const TCutCorner& near)
{
    const TPoint3 c0 = RotateZ(head.CornerPoint, theta);
    const TPoint3 c1 = RotateZ(head.CornerNext, theta);
    const TPoint3 g1 = RotateZ(head.SideNext, theta);
    WriteTriangle(sink, c0, near.Cut, near.Tip);
    WriteTriangle(sink, c0, c1, near.Cut);
    WriteTriangle(sink, c1, g1, near.Cut);
    WriteTriangle(sink, near.Tip, near.Cut, near.TipFloor);
    WriteTriangle(sink, near.CutFloor, near.TipFloor, near.Cut);
    return {c1, g1};
}

// The top face between the corner circle and the full hexagon side.
void WriteTopFaceStrip(TTriangleSink& sink, const TSocketHead& head, double theta, TFillEdge& fill)
{
    for (int j = 2; j <= head.Steps - 1; ++j) {
        const TPoint3 cj = RotateZ(head.CornerPoint, j * head.FillStep + theta);
        const TPoint3 gj = RotateZ(SidePoint(head, j * head.FillStep), theta);
        WriteTriangle(sink, fill.Side, fill.Corner, gj);
        WriteTriangle(sink, fill.Corner, cj, gj);
        fill = {cj, gj};
    }
}

// The top face at the far corner, then the corner facet from side k to the cut tip.
void WriteFarCorner(TTriangleSink& sink, const TSocketHead& head, double theta,
                    const TFillEdge& fill, const TCutCorner& far)
{
    const TPoint3 gEnd = RotateZ(SidePoint(head, head.Steps * head.FillStep), theta);
    WriteTriangle(sink, gEnd, far.Tip, far.Cut);
    WriteTriangle(sink, fill.Corner, gEnd, far.Cut);
    WriteTriangle(sink, fill.Side, fill.Corner, far.Cut);
    WriteTriangle(sink, far.Cut, far.Tip, far.TipFloor);
    WriteTriangle(sink, far.Cut, far.TipFloor, far.CutFloor);
}

// The flat wall of the side, from one corner cut to the other.
void WriteSideWall(TTriangleSink& sink, const TCutCorner& near, const TCutCorner& far)
{
    WriteTriangle(sink, near.CutFloor, far.Cut, far.CutFloor);
    WriteTriangle(sink, near.Cut, far.Cut, near.CutFloor);
}

void WriteFloorSector(TTriangleSink& sink, const TSocketHead& head, const TCutCorner& near,
                      const TCutCorner& far)
{
    WriteTriangle(sink, near.CutFloor, far.CutFloor, head.FloorCentre);
    WriteTriangle(sink, far.CutFloor, far.TipFloor, head.FloorCentre);
    WriteTriangle(sink, near.TipFloor, near.CutFloor, head.FloorCentre);
}

// Side k covers the sector from theta to theta + 60 degrees: the top face out to the corner
// circle, the socket wall with the corner facets at both ends, and the floor sector.
void WriteSide(TTriangleSink& sink, const TSocketHead& head, int k)
{
    const double theta = k * kPi / 3.0;
    const TCutCorner near =
        CutCorner(RotateZ(head.CutTip, theta), RotateZ(head.CutPoint, theta), head.FloorZ);
    TFillEdge fill = WriteNearCorner(sink, head, theta, near);
    WriteTopFaceStrip(sink, head, theta, fill);
    // The cut point is turned back by twice the cut's angle, so it lands next to the far corner
    // on this side.
    const TCutCorner far =
        CutCorner(RotateZ(head.CutTip, theta + kPi / 3.0),
                  RotateZ(head.CutPoint, theta + kPi / 3.0 - 2.0 * head.CutAngle), head.FloorZ);
    WriteFarCorner(sink, head, theta, fill, far);
    WriteSideWall(sink, near, far);
    WriteFloorSector(sink, head, near, far);
}

} // namespace

void WriteSocketHead(TTriangleSink& sink, const TFastener& fastener, int segments)
{
    const TSocketHead head = SocketHead(fastener, segments);
    WriteRevolvedBody(sink, fastener, head, segments);
    for (int k = 0; k < 6; ++k)
        WriteSide(sink, head, k);
}

} // namespace mesh

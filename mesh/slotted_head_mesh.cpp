// WriteSlottedHead: the slotted bolt's head with its leaning side and rounded top edge, cut by a
// straight slot along the Y axis; the slotted part is written as four mirrored quarters.
#include "mesh/mesh_writer.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mesh {

namespace {

constexpr double kPi = std::numbers::pi;

// The measures of the head and the angles the slot takes out of its rim.
struct TSlottedHead {
    TFastenerRecord Dims;
    int Segments;
    double Height;
    float Top;
    double Rounding;
    double HalfSlot;
    float SlotFloor;
    // Where the rounding meets the side.
    double Touch;
    double RoundingStep;
    double FloorRadius;
    double Step;
    double SlotAngle;
    int GapSteps;
    double Gap;
    int HalfRingSegments;
    // Where the rounding meets the flat top.
    double RimRadius;
};

// From the slot floor up the side, then along the rounding to the flat top.
using TRimProfile = std::array<TProfilePoint, 7>;

double SideRadius(const TSlottedHead& head, double z)
{
    return SlottedHeadRadius(head.Dims, z, kSlottedHeadLean);
}

TSlottedHead SlottedHead(const TFastener& fastener, int segments)
{
    TSlottedHead head{};
    head.Dims = fastener.Dims;
    head.Segments = segments;
    head.Height = fastener.Dims.HeadHeight;
    head.Top = fastener.Dims.HeadHeight;
    head.Rounding = fastener.Dims.ExtraSize;
    head.HalfSlot = 0.5 * fastener.Dims.KeyWidth;
    head.SlotFloor = static_cast<float>(head.Height - fastener.Dims.EdgeSize);
    head.Touch = head.Rounding * std::sin(kSlottedHeadLean) + head.Height - head.Rounding;
    head.RoundingStep = (kPi / 2.0 - kSlottedHeadLean) / 5.0;
    head.FloorRadius = SideRadius(head, head.SlotFloor);
    head.Step = 2.0 * kPi / segments;
    // The gap's half angle is one whole step more than the slot's angle holds, so it stays wider
    // than the slot even when the slot's angle is a whole number of steps.
    const double u = head.HalfSlot / head.FloorRadius;
    head.SlotAngle = std::atan(u / std::sqrt(1.0 - u * u));
    head.GapSteps = static_cast<int>(std::trunc(head.SlotAngle / head.Step)) + 1;
    head.Gap = 2.0 * head.GapSteps * kPi / segments;
    head.HalfRingSegments = segments / 2 - 2 * head.GapSteps;
    head.RimRadius = SideRadius(head, head.Touch) - head.Rounding * std::cos(kSlottedHeadLean);
    return head;
}

// The same triangle in all four quadrants.
void WriteFourWay(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    WriteTriangle(sink, p1, p2, p3);
    WriteMirroredTriangle(sink, p1, p2, p3, "x");
    WriteMirroredTriangle(sink, p1, p2, p3, "y");
    WriteMirroredTriangle(sink, p1, p2, p3, "xy");
}

void WriteFourWayQuad(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                      const TPoint3& p4)
{
    WriteQuad(sink, p1, p2, p3, p4);
    WriteMirroredQuad(sink, p1, p2, p3, p4, "x");
    WriteMirroredQuad(sink, p1, p2, p3, p4, "y");
    WriteMirroredQuad(sink, p1, p2, p3, p4, "xy");
}

// The underside and the side up to the slot floor, a full ring under the slot.
void WriteUndersideAndLowerSide(TTriangleSink& sink, const TSlottedHead& head)
{
    const std::array<TProfilePoint, 3> lower = {
        {{static_cast<float>(0.5 * head.Dims.Diameter), 0.0f},
         {static_cast<float>(0.5 * head.Dims.HeadDiameter), 0.0f},
         {static_cast<float>(head.FloorRadius), head.SlotFloor}}};
    Revolve(sink, 2.0 * kPi, 0.0, head.Segments, "010", lower);
}

TRimProfile RimProfile(const TSlottedHead& head)
{
    TRimProfile rim;
    rim[0] = {static_cast<float>(head.FloorRadius), head.SlotFloor};
    for (int j = 1; j <= 6; ++j) {
        const float z = static_cast<float>(head.Height - head.Rounding +
                                           head.Rounding * std::cos((6 - j) * head.RoundingStep));
        rim[static_cast<std::size_t>(j)] = {static_cast<float>(SideRadius(head, z)), z};
    }
    return rim;
}

// The rim above the slot floor in two half rings, on the +X and the -X side.
void WriteRimHalfRings(TTriangleSink& sink, const TSlottedHead& head, const TRimProfile& rim)
{
    const double sweep = kPi - 2.0 * head.Gap;
    Revolve(sink, sweep, head.Gap - kPi / 2.0, head.HalfRingSegments, "010", rim);
    Revolve(sink, sweep, head.Gap + kPi / 2.0, head.HalfRingSegments, "010", rim);
}

// On the flat top, angles g run from +Y towards +X: where the ray at g meets the slot edge
// x = w, and where it meets the rim circle.
TPoint3 SlotEdgeAt(const TSlottedHead& head, double g)
{
    return {static_cast<float>(head.HalfSlot),
            static_cast<float>(head.HalfSlot * std::cos(g) / std::sin(g)), head.Top};
}

TPoint3 RimAt(const TSlottedHead& head, double g)
{
    return {static_cast<float>(head.RimRadius * std::sin(g)),
            static_cast<float>(head.RimRadius * std::cos(g)), head.Top};
}

// The flat top between the slot edge and the rim next to the gap, in all four quadrants.
void WriteTopFaceAtSlotEnds(TTriangleSink& sink, const TSlottedHead& head)
{
    const TPoint3 pa = SlotEdgeAt(head, head.Gap + head.Step);
    const TPoint3 pb = RimAt(head, head.Gap + head.Step);
    const TPoint3 pc = RimAt(head, head.Gap);
    // Its Y takes the slot's angle at the floor, so this corner lies a little off the rim.
    const TPoint3 pd = {static_cast<float>(head.HalfSlot),
                        static_cast<float>(head.RimRadius * std::cos(head.SlotAngle)), head.Top};
    WriteFourWay(sink, pa, pb, pc);
    WriteFourWay(sink, pc, pd, pa);
}

// The flat top between the slot edge and the rim from near +Y past the X axis to near -Y, and
// its reflection on the -X side.
void WriteTopFaceStrip(TTriangleSink& sink, const TSlottedHead& head)
{
    TPoint3 edgePrevious = SlotEdgeAt(head, head.Gap + head.Step);
    TPoint3 rimPrevious = RimAt(head, head.Gap + head.Step);
    for (int j = 2; j <= head.HalfRingSegments - 1; ++j) {
        const TPoint3 edgePoint = SlotEdgeAt(head, head.Gap + j * head.Step);
        // Clockwise seen from +Z, which moves on by one step from +Y towards +X.
        const TPoint3 rimPoint = RotateZ(rimPrevious, -head.Step);
        WriteQuad(sink, edgePrevious, edgePoint, rimPoint, rimPrevious);
        WriteMirroredQuad(sink, edgePrevious, edgePoint, rimPoint, rimPrevious, "y");
        edgePrevious = edgePoint;
        rimPrevious = rimPoint;
    }
}

// Where the slot wall x = w cuts the head's side at height z.
TPoint3 WallPoint(const TSlottedHead& head, double z)
{
    const double r = SideRadius(head, z);
    const double w = head.HalfSlot;
    return {static_cast<float>(w), static_cast<float>(std::sqrt(r * r - w * w)),
            static_cast<float>(z)};
}

// The point of the slot wall x = w over the X axis at height z.
TPoint3 WallPointOnXAxis(const TSlottedHead& head, float z)
{
    return {static_cast<float>(head.HalfSlot), 0.0f, z};
}

// The centre of the wall fan: on the wall at the height of the rounding's centre and at the
// rim circle's distance from the axis.
TPoint3 WallFanCentre(const TSlottedHead& head)
{
    const double fanRadius = 0.5 * head.Dims.HeadDiameter - head.Touch * SafeTan(kSlottedHeadLean) -
                             head.Rounding * std::cos(kSlottedHeadLean);
    const double w = head.HalfSlot;
    return {static_cast<float>(w), static_cast<float>(std::sqrt(fanRadius * fanRadius - w * w)),
            static_cast<float>(head.Height - head.Rounding)};
}

// The slot wall x = w as a fan round its centre, and the wedges of the rim between the end of
// the +X half ring and the wall.
void WriteSlotWallsAndRimWedges(TTriangleSink& sink, const TSlottedHead& head,
                                const TRimProfile& rim, const TPoint3& fanCentre)
{
    const double ringEnd = kPi / 2.0 - head.Gap;
    auto ringEndPoint = [&](const TProfilePoint& p) -> TPoint3 {
        return {static_cast<float>(p.R * std::cos(ringEnd)),
                static_cast<float>(p.R * std::sin(ringEnd)), p.Z};
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const TPoint3 a0 = WallPoint(head, rim[i].Z);
        const TPoint3 a1 = WallPoint(head, rim[i + 1].Z);
        WriteFourWay(sink, fanCentre, a1, a0);
        WriteFourWayQuad(sink, a0, a1, ringEndPoint(rim[i + 1]), ringEndPoint(rim[i]));
    }
}

// The rest of the wall fan: along the top edge, the plane y = 0 and the floor edge.
void WriteRestOfWallFan(TTriangleSink& sink, const TSlottedHead& head, const TPoint3& fanCentre)
{
    const TPoint3 wallTop = WallPointOnXAxis(head, head.Top);
    const TPoint3 wallFoot = WallPointOnXAxis(head, head.SlotFloor);
    WriteFourWay(sink, fanCentre, wallTop, WallPoint(head, head.Top));
    WriteFourWay(sink, fanCentre, wallFoot, wallTop);
    WriteFourWay(sink, fanCentre, WallPoint(head, head.SlotFloor), wallFoot);
}

// The slot floor, a fan round its centre out to the side between +Y and the wall.
void WriteSlotFloor(TTriangleSink& sink, const TSlottedHead& head)
{
    const float z = head.SlotFloor;
    const double r = head.FloorRadius;
    const TPoint3 floorCorner = {static_cast<float>(head.HalfSlot),
                                 static_cast<float>(r * std::cos(head.SlotAngle)), z};
    const TPoint3 floorCentre = {0.0f, 0.0f, z};
    WriteFourWay(sink, floorCorner, floorCentre, WallPointOnXAxis(head, z));
    TPoint3 floorPrevious = {0.0f, static_cast<float>(r), z};
    for (int j = 1; j <= head.GapSteps - 1; ++j) {
        const double angle = kPi / 2.0 - j * head.Step;
        const TPoint3 floorPoint = {static_cast<float>(r * std::cos(angle)),
                                    static_cast<float>(r * std::sin(angle)), z};
        WriteFourWay(sink, floorPoint, floorPrevious, floorCentre);
        floorPrevious = floorPoint;
    }
    WriteFourWay(sink, floorCorner, floorPrevious, floorCentre);
}

} // namespace

void WriteSlottedHead(TTriangleSink& sink, const TFastener& fastener, int segments)
{
    const TSlottedHead head = SlottedHead(fastener, segments);
    WriteUndersideAndLowerSide(sink, head);
    const TRimProfile rim = RimProfile(head);
    WriteRimHalfRings(sink, head, rim);
    WriteTopFaceAtSlotEnds(sink, head);
    WriteTopFaceStrip(sink, head);
    const TPoint3 fanCentre = WallFanCentre(head);
    WriteSlotWallsAndRimWedges(sink, head, rim, fanCentre);
    WriteRestOfWallFan(sink, head, fanCentre);
    WriteSlotFloor(sink, head);
}

} // namespace mesh

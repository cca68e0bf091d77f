// WriteSlottedHead: the slotted bolt's head with its leaning side and rounded top edge, cut by a
// straight slot along the Y axis; the slotted part is written as four mirrored quarters.
#include "model/bolt_obj.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

void TBoltObj::WriteSlottedHead(int segments)
{
    // The side leans inwards by 4 degrees.
    const double lean = kPi / 45.0;
    const double height = Dims.HeadHeight;
    const double rounding = Dims.ExtraSize;
    const double halfSlot = 0.5 * Dims.KeyWidth;
    const float slotFloor = static_cast<float>(height - Dims.EdgeSize);
    const float top = Dims.HeadHeight;
    const double touch = rounding * std::sin(lean) + height - rounding;
    const double roundingStep = (kPi / 2.0 - lean) / 5.0;
    const double floorRadius = SlottedHeadRadius(slotFloor, lean);
    const double step = 2.0 * kPi / segments;
    auto radius = [&](double z) { return SlottedHeadRadius(z, lean); };
    auto writeFourWay = [&](const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) {
        WriteTriangle(p1, p2, p3);
        WriteMirroredTriangle(p1, p2, p3, "x");
        WriteMirroredTriangle(p1, p2, p3, "y");
        WriteMirroredTriangle(p1, p2, p3, "xy");
    };
    auto writeFourWayQuad = [&](const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                                const TPoint3& p4) {
        WriteQuad(p1, p2, p3, p4);
        WriteMirroredQuad(p1, p2, p3, p4, "x");
        WriteMirroredQuad(p1, p2, p3, p4, "y");
        WriteMirroredQuad(p1, p2, p3, p4, "xy");
    };

    // Step 1: the underside and the side up to the slot floor, a full ring under the slot.
    const std::array<TProfilePoint, 3> lower = {
        {{static_cast<float>(0.5 * Dims.Diameter), 0.0f},
         {static_cast<float>(0.5 * Dims.HeadDiameter), 0.0f},
         {static_cast<float>(floorRadius), slotFloor}}};
    Revolve(2.0 * kPi, 0.0, segments, "010", lower);

    // Step 2: from the slot floor up the side, then along the rounding to the flat top.
    std::array<TProfilePoint, 7> upper;
    upper[0] = {static_cast<float>(floorRadius), slotFloor};
    for (int j = 1; j <= 6; ++j) {
        const float z =
            static_cast<float>(height - rounding + rounding * std::cos((6 - j) * roundingStep));
        upper[static_cast<std::size_t>(j)] = {static_cast<float>(radius(z)), z};
    }

    // Step 3: the angles the slot takes out of the rim. The gap's half angle beta is one whole
    // step more than alpha holds, so it stays wider than the slot even when alpha is a whole
    // number of steps.
    const double u = halfSlot / floorRadius;
    const double slotAngle = std::atan(u / std::sqrt(1.0 - u * u));
    const int gapSteps = static_cast<int>(std::trunc(slotAngle / step)) + 1;
    const double gap = 2.0 * gapSteps * kPi / segments;
    const int halfRingSegments = segments / 2 - 2 * gapSteps;
    const double rimRadius = radius(touch) - rounding * std::cos(lean);

    // Step 4: the rim above the slot floor in two half rings, on the +X and the -X side.
    Revolve(kPi - 2.0 * gap, gap - kPi / 2.0, halfRingSegments, "010", upper);
    Revolve(kPi - 2.0 * gap, gap + kPi / 2.0, halfRingSegments, "010", upper);

    // Step 5: the flat top between the slot edge x = w and the rim circle. Angles run from +Y
    // towards +X here.
    auto slotEdgeAt = [&](double g) -> TPoint3 {
        return {static_cast<float>(halfSlot),
                static_cast<float>(halfSlot * std::cos(g) / std::sin(g)), top};
    };
    auto rimAt = [&](double g) -> TPoint3 {
        return {static_cast<float>(rimRadius * std::sin(g)),
                static_cast<float>(rimRadius * std::cos(g)), top};
    };
    const TPoint3 pa = slotEdgeAt(gap + step);
    const TPoint3 pb = rimAt(gap + step);
    const TPoint3 pc = rimAt(gap);
    // Its Y takes the slot's angle at the floor, so this corner lies a little off the rim.
    const TPoint3 pd = {static_cast<float>(halfSlot),
                        static_cast<float>(rimRadius * std::cos(slotAngle)), top};
    writeFourWay(pa, pb, pc);
    writeFourWay(pc, pd, pa);
    TPoint3 edgePrevious = pa;
    TPoint3 rimPrevious = pb;
    for (int j = 2; j <= halfRingSegments - 1; ++j) {
        const TPoint3 edgePoint = slotEdgeAt(gap + j * step);
        // Clockwise seen from +Z, which moves on by one step from +Y towards +X.
        const TPoint3 rimPoint = RotateZ(rimPrevious, -step);
        WriteQuad(edgePrevious, edgePoint, rimPoint, rimPrevious);
        WriteMirroredQuad(edgePrevious, edgePoint, rimPoint, rimPrevious, "y");
        edgePrevious = edgePoint;
        rimPrevious = rimPoint;
    }

    // Step 6: the slot wall x = w as a fan round Pw, and the wedges of the rim between the end
    // of the +X half ring and the wall.
    auto wallPoint = [&](double z) -> TPoint3 {
        const double r = radius(z);
        return {static_cast<float>(halfSlot),
                static_cast<float>(std::sqrt(r * r - halfSlot * halfSlot)), static_cast<float>(z)};
    };
    const double fanRadius =
        0.5 * Dims.HeadDiameter - touch * SafeTan(lean) - rounding * std::cos(lean);
    const TPoint3 fanCentre = {
        static_cast<float>(halfSlot),
        static_cast<float>(std::sqrt(fanRadius * fanRadius - halfSlot * halfSlot)),
        static_cast<float>(height - rounding)};
    const double ringEnd = kPi / 2.0 - gap;
    auto ringEndPoint = [&](const TProfilePoint& p) -> TPoint3 {
        return {static_cast<float>(p.R * std::cos(ringEnd)),
                static_cast<float>(p.R * std::sin(ringEnd)), p.Z};
    };
    for (std::size_t i = 0; i < 6; ++i) {
        const TPoint3 a0 = wallPoint(upper[i].Z);
        const TPoint3 a1 = wallPoint(upper[i + 1].Z);
        writeFourWay(fanCentre, a1, a0);
        writeFourWayQuad(a0, a1, ringEndPoint(upper[i + 1]), ringEndPoint(upper[i]));
    }

    // Step 7: the rest of the wall fan: along the top edge, the plane y = 0 and the floor edge.
    const TPoint3 wallTop = {static_cast<float>(halfSlot), 0.0f, top};
    const TPoint3 wallFoot = {static_cast<float>(halfSlot), 0.0f, slotFloor};
    writeFourWay(fanCentre, wallTop, wallPoint(top));
    writeFourWay(fanCentre, wallFoot, wallTop);
    writeFourWay(fanCentre, wallPoint(slotFloor), wallFoot);

    // Step 8: the slot floor, a fan round its centre out to the side between +Y and the wall.
    const TPoint3 floorCorner = {static_cast<float>(halfSlot),
                                 static_cast<float>(floorRadius * std::cos(slotAngle)), slotFloor};
    const TPoint3 floorCentre = {0.0f, 0.0f, slotFloor};
    writeFourWay(floorCorner, floorCentre, wallFoot);
    TPoint3 floorPrevious = {0.0f, static_cast<float>(floorRadius), slotFloor};
    for (int j = 1; j <= gapSteps - 1; ++j) {
        const double angle = kPi / 2.0 - j * step;
        const TPoint3 floorPoint = {static_cast<float>(floorRadius * std::cos(angle)),
                                    static_cast<float>(floorRadius * std::sin(angle)), slotFloor};
        writeFourWay(floorPoint, floorPrevious, floorCentre);
        floorPrevious = floorPoint;
    }
    writeFourWay(floorCorner, floorPrevious, floorCentre);
}

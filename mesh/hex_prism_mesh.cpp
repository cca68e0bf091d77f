// WriteHexPrism: the hexagon body of the nut and of the hexagon bolt's head, built half side by
// half side and completed by reflection in X = 0 and turns of a sixth.
#include "mesh/mesh_helpers.h"
#include "model/bolt_obj.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

struct TTriangle {
    TPoint3 P1, P2, P3;
};

TPoint3 Lowered(TPoint3 p)
{
    p.Z = -p.Z;
    return p;
}

} // namespace

using mesh::FlagOn;
using mesh::WithZ;

void TBoltObj::WriteHexPrism(const std::string& flags, int segments)
{
    constexpr double alpha = std::numbers::pi / 6.0;
    const bool nut = TypeLetter == 'M';
    const bool bolt = TypeLetter == 'B';
    const bool topFaces = FlagOn(flags, 0);
    const bool sideFaces = FlagOn(flags, 1);
    const bool bearingRing = FlagOn(flags, 2);

    const int stepsPerSide = segments / 6;
    const double innerStep = 2.0 * alpha / stepsPerSide;
    const float topZ = nut ? static_cast<float>(0.5 * Dims.HeadHeight) : Dims.HeadHeight;
    const float flatsHalf = static_cast<float>(0.5 * Dims.KeyWidth);
    const double cornerRadius = CornerRadius;
    const double rise = ChamferRise;
    // Half the length of the flat part of a side, between the cut corners.
    const double halfFlat =
        std::sqrt(cornerRadius * cornerRadius - static_cast<double>(flatsHalf) * flatsHalf);
    // The top circle's radius; the nut's uses its full HeadHeight as well.
    const double topRadius = std::sin(alpha) * (rise + Dims.HeadHeight + 1.0) / std::cos(alpha);

    // The top edge over the point at distance v along a side from its middle: Z0 there,
    // falling towards the corners.
    auto chamferHeight = [&](double v) {
        return static_cast<float>(
            topZ + rise - std::sqrt(v * v + cornerRadius * cornerRadius) * rise / cornerRadius);
    };
    // The outline in the sector from the corner at 240 degrees to the middle of the flat at
    // 270: first the corner point, then the flat from its end to its middle.
    auto outline = [&](int t) -> TPoint3 {
        if (t == 0)
            return {static_cast<float>(-cornerRadius * std::sin(alpha)),
                    static_cast<float>(-cornerRadius * std::cos(alpha)), chamferHeight(-halfFlat)};
        // t = 1 is the end of the flat even when there are no pieces to divide it into.
        const double along = t == 1 ? 0.0 : 2.0 * halfFlat * (t - 1) / (stepsPerSide - 2);
        TPoint3 p = {static_cast<float>(-halfFlat + along), -flatsHalf, 0.0f};
        p.Z = chamferHeight(p.X);
        return p;
    };
    // Two triangles of a strip, then their reflections in X = 0 in the same order.
    auto writePair = [&](const TTriangle& first, const TTriangle& second) {
        WriteTriangle(first.P1, first.P2, first.P3);
        WriteTriangle(second.P1, second.P2, second.P3);
        WriteMirroredTriangle(first.P1, first.P2, first.P3, "y");
        WriteMirroredTriangle(second.P1, second.P2, second.P3, "y");
    };

    const TPoint3 boreStart = {static_cast<float>(-0.5 * Dims.Diameter), 0.0f, Dims.EdgeSize};
    const TPoint3 topStart = {static_cast<float>(-topRadius), 0.0f, topZ};
    const TPoint3 centre = {0.0f, 0.0f, topZ};
    const float edge = Dims.EdgeSize;
    const float coreRadius = static_cast<float>(0.5 * Dims.CoreDiameter);
    const float topRing = static_cast<float>(topRadius);
    const std::array<TProfilePoint, 4> nutRings = {
        {{topRing, topZ}, {coreRadius, topZ}, {coreRadius, -topZ}, {topRing, -topZ}}};

    // Always six sectors, whatever the segment count.
    for (int s = 0; s < 6; ++s) {
        const double sector = 2.0 * alpha * s;
        TPoint3 a0{}, b0{}, c0{};
        for (int t = 0; t <= stepsPerSide / 2; ++t) {
            // B and C are turned in two steps: to the step's angle, then to the sector.
            const double inner = 2.0 * alpha + innerStep * t;
            const TPoint3 a = RotateZ(outline(t), sector);
            const TPoint3 b = RotateZ(RotateZ(boreStart, inner), sector);
            const TPoint3 c = RotateZ(RotateZ(topStart, inner), sector);
            if (t >= 1) {
                const TPoint3 a0Edge = WithZ(a0, edge), aEdge = WithZ(a, edge);
                if (topFaces) {
                    writePair({a0, a, c0}, {c0, a, c});
                    if (nut)
                        writePair({Lowered(a0), Lowered(c0), Lowered(a)},
                                  {Lowered(c0), Lowered(c), Lowered(a)});
                    if (bolt) {
                        const TPoint3 c0Top = WithZ(c0, topZ), cTop = WithZ(c, topZ);
                        WriteTriangle(c0Top, cTop, centre);
                        WriteMirroredTriangle(c0Top, cTop, centre, "y");
                    }
                }
                if (sideFaces) {
                    writePair({a0Edge, aEdge, a}, {a0Edge, a, a0});
                    if (nut) {
                        const TPoint3 a0Mid = WithZ(a0, 0.0f), aMid = WithZ(a, 0.0f);
                        writePair({a0Mid, Lowered(a), aMid}, {a0Mid, Lowered(a0), Lowered(a)});
                        // The top ring, the bore and the bottom ring, all in one turn.
                        if (s == 0 && t == 1)
                            Revolve(2.0 * std::numbers::pi, 0.0, segments, "010", nutRings);
                    }
                }
                if (bearingRing)
                    writePair({a0Edge, b0, aEdge}, {b0, b, aEdge});
            }
            a0 = a;
            b0 = b;
            c0 = c;
        }
    }
}

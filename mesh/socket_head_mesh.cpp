// WriteSocketHead: the cylindrical head of the bolt with inner hexagon, its rounded top edge and
// the hexagon socket with cut corners and a flat floor.
#include "mesh/mesh_helpers.h"
#include "model/bolt_obj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

} // namespace

using mesh::WithZ;

void TBoltObj::WriteSocketHead(int segments)
{
    const float height = Dims.HeadHeight;
    const double edge = Dims.EdgeSize;
    // Fewer than six segments would leave no step along a side; one step per side is the least.
    const int steps = std::max(segments / 6, 1);
    const double fillStep = (kPi / 3.0) / steps;
    // The full socket hexagon's corner radius, and the circle that cuts its corners.
    const double corner = 0.5 * Dims.KeyWidth / std::cos(kPi / 6.0);
    const double cut = 0.99 * corner;
    // Where the cutting circle crosses side 0: x^2 + 3(R - x)^2 = (0.99 R)^2, and
    // 3.6816 = 36 - 16 (3 - 0.99^2).
    const double cutX = 0.75 * corner + std::sqrt(3.6816) * corner / 8.0;
    const double cutY = std::sqrt(cut * cut - cutX * cutX);
    const double cutAngle = std::atan(cutY / cutX);
    const float floorZ = static_cast<float>(0.455 * Dims.Diameter);

    // Step 1: underside, side, rounded edge and the top annulus in to the socket's corners.
    // The rounding takes its radii at 15..60 degrees and its heights at 20..80 degrees.
    const double a = 0.5 * Dims.HeadDiameter - edge;
    const double b = Dims.HeadHeight - edge;
    auto rounding = [&](double radiusDegrees, double heightDegrees) -> TProfilePoint {
        return {static_cast<float>(a + edge * std::cos(radiusDegrees * kPi / 180.0)),
                static_cast<float>(b + edge * std::sin(heightDegrees * kPi / 180.0))};
    };
    const float headRadius = static_cast<float>(0.5 * Dims.HeadDiameter);
    const std::array<TProfilePoint, 9> profile = {{
        {static_cast<float>(0.5 * Dims.Diameter), 0.0f},
        {headRadius, 0.0f},
        {headRadius, static_cast<float>(b)},
        rounding(15, 20),
        rounding(30, 40),
        rounding(45, 60),
        rounding(60, 80),
        {static_cast<float>(a), height},
        {static_cast<float>(corner), height},
    }};
    Revolve(2.0 * kPi, 0.0, segments, "010", profile);

    // The point of the top plane where the ray at angle v meets the hexagon side from (R, 0)
    // to the corner at 60 degrees.
    auto sidePoint = [&](double v) -> TPoint3 {
        const double x = HexRayX(v, corner);
        return {static_cast<float>(x), static_cast<float>(x * std::sin(v) / std::cos(v)), height};
    };

    // Step 2: the points of side 0, turned to each side below.
    const TPoint3 cornerPoint = {static_cast<float>(corner), 0.0f, height};
    const TPoint3 cornerNext = RotateZ(cornerPoint, fillStep);
    const TPoint3 sideNext = sidePoint(fillStep);
    const TPoint3 cutTip = {static_cast<float>(cut), 0.0f, height};
    const TPoint3 cutPoint = {static_cast<float>(cutX), static_cast<float>(cutY), height};
    const TPoint3 floorCentre = {0.0f, 0.0f, floorZ};

    // Step 3: each side covers the sector from theta to theta + 60 degrees.
    for (int k = 0; k < 6; ++k) {
        const double theta = k * kPi / 3.0;
        const TPoint3 c0 = RotateZ(cornerPoint, theta);
        const TPoint3 c1 = RotateZ(cornerNext, theta);
        const TPoint3 g1 = RotateZ(sideNext, theta);
        const TPoint3 w0 = RotateZ(cutTip, theta);
        const TPoint3 q0 = RotateZ(cutPoint, theta);
        const TPoint3 w0Floor = WithZ(w0, floorZ);
        const TPoint3 q0Floor = WithZ(q0, floorZ);

        // The top face at the corner theta, then the corner facet from W0 to Q0.
        WriteTriangle(c0, q0, w0);
        WriteTriangle(c0, c1, q0);
        WriteTriangle(c1, g1, q0);
        WriteTriangle(w0, q0, w0Floor);
        WriteTriangle(q0Floor, w0Floor, q0);

        // The top face between the corner circle and the full hexagon side.
        TPoint3 cPrevious = c1;
        TPoint3 gPrevious = g1;
        for (int j = 2; j <= steps - 1; ++j) {
            const TPoint3 cj = RotateZ(cornerPoint, j * fillStep + theta);
            const TPoint3 gj = RotateZ(sidePoint(j * fillStep), theta);
            WriteTriangle(gPrevious, cPrevious, gj);
            WriteTriangle(cPrevious, cj, gj);
            cPrevious = cj;
            gPrevious = gj;
        }

        const TPoint3 gEnd = RotateZ(sidePoint(steps * fillStep), theta);
        const TPoint3 w1 = RotateZ(cutTip, theta + kPi / 3.0);
        // Turned back by twice the cut's angle, so it lands next to the far corner on this side.
        const TPoint3 q1 = RotateZ(cutPoint, theta + kPi / 3.0 - 2.0 * cutAngle);
        const TPoint3 w1Floor = WithZ(w1, floorZ);
        const TPoint3 q1Floor = WithZ(q1, floorZ);

        // The top face at the far corner.
        WriteTriangle(gEnd, w1, q1);
        WriteTriangle(cPrevious, gEnd, q1);
        WriteTriangle(gPrevious, cPrevious, q1);
        // The corner facet from Q1 to W1.
        WriteTriangle(q1, w1, w1Floor);
        WriteTriangle(q1, w1Floor, q1Floor);
        // The flat wall of the side, from Q0 to Q1.
        WriteTriangle(q0Floor, q1, q1Floor);
        WriteTriangle(q0, q1, q0Floor);
        // The floor sector.
        WriteTriangle(q0Floor, q1Floor, floorCentre);
        WriteTriangle(q1Floor, w1Floor, floorCentre);
        WriteTriangle(w0Floor, q0Floor, floorCentre);
    }
}

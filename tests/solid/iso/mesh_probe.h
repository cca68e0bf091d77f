// Test helpers: quantities measured over a mesh's points, for the solids' dimensions.
#pragma once

#include "mesh/mesh.h"
#include "standard/iso_tables.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <vector>

// Points this close to a height or radius lie on it.
inline constexpr double kOnFace = 1e-5;

inline double RadiusOf(const TPoint3& p)
{
    return std::hypot(p.X, p.Y);
}

inline double ZOf(const TPoint3& p)
{
    return p.Z;
}

// The smallest and largest of a quantity over the points that pass a filter; empty (Min
// above Max) where none does.
struct TProbeRange {
    double Min = std::numeric_limits<double>::infinity();
    double Max = -std::numeric_limits<double>::infinity();
};
inline TProbeRange ProbeRange(const TMesh& mesh,
                              const std::function<double(const TPoint3&)>& quantity,
                              const std::function<bool(const TPoint3&)>& filter = {})
{
    TProbeRange range;
    for (const TPoint3& p : mesh.Points)
        if (!filter || filter(p)) {
            range.Min = std::min(range.Min, quantity(p));
            range.Max = std::max(range.Max, quantity(p));
        }
    return range;
}

inline std::function<bool(const TPoint3&)> AtHeight(double z)
{
    return [z](const TPoint3& p) { return std::fabs(p.Z - z) < kOnFace; };
}

inline std::function<bool(const TPoint3&)> AtRadius(double radius)
{
    return [radius](const TPoint3& p) { return std::fabs(RadiusOf(p) - radius) < kOnFace; };
}

inline bool OnAxis(const TPoint3& p)
{
    return RadiusOf(p) < kOnFace;
}

// Half the width across each of six flats facing 30°, 90° ...: the furthest the points that
// pass the filter reach along the flat's normal.
inline std::vector<double> HalfWidthsAcross(const TMesh& mesh,
                                            const std::function<bool(const TPoint3&)>& filter = {})
{
    std::vector<double> widths;
    for (int flat = 0; flat < 6; ++flat) {
        const double angle = std::numbers::pi / 6.0 + flat * std::numbers::pi / 3.0;
        widths.push_back(
            ProbeRange(
                mesh,
                [&](const TPoint3& p) { return p.X * std::cos(angle) + p.Y * std::sin(angle); },
                filter)
                .Max);
    }
    return widths;
}

// A plain washer as its row gives it, to `tolerance`: its bore d1 and its outside d2 are the
// points' least and largest radii, and its points' heights run from 0 to h.
inline void ExpectWasherOfRow(const TMesh& mesh, const TPlainWasherRow& row, double tolerance)
{
    const TProbeRange radii = ProbeRange(mesh, RadiusOf);
    EXPECT_NEAR(2.0 * radii.Min, row.InnerDiameter, tolerance);
    EXPECT_NEAR(2.0 * radii.Max, row.OuterDiameter, tolerance);
    const TProbeRange heights = ProbeRange(mesh, ZOf);
    EXPECT_NEAR(heights.Min, 0.0, tolerance);
    EXPECT_NEAR(heights.Max, row.Thickness, tolerance);
}

// The angle in degrees, from the axis, of the line between two points of a profile.
inline double DegreesFromAxis(double r0, double z0, double r1, double z1)
{
    return std::atan2(std::fabs(r1 - r0), std::fabs(z1 - z0)) * 180.0 / std::numbers::pi;
}

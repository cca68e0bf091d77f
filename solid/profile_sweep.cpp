// The profile sweep: points per angle, shared where profiles meet or touch the axis, then quads.
#include "solid/profile_sweep.h"

#include <cassert>
#include <cmath>
#include <cstdint>

namespace {

// Profile points this close are one point: what the shapes make equal on purpose lies within
// rounding of each other, and what they keep apart lies far further apart than this.
constexpr double kSamePoint = 1e-5;
constexpr std::uint32_t kNoPoint = UINT32_MAX;

bool SamePoint(const TSweepPoint& a, const TSweepPoint& b)
{
    return std::fabs(a.R - b.R) < kSamePoint && std::fabs(a.Z - b.Z) < kSamePoint;
}

// One triangle of a quad, left out where two of its corners are one point.
void AddUnlessFolded(TMeshBuilder& builder, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    if (a != b && b != c && a != c)
        builder.AddTriangle(a, b, c);
}

} // namespace

TSweptEdges SweepProfiles(TMeshBuilder& builder, const TSweptShape& shape)
{
    const std::size_t angleCount = shape.Angles.size();
    assert(angleCount >= 3);
    TProfile profile;
    std::vector<std::uint32_t> grid; // grid[k * width + i]: point i of the profile at angle k
    std::vector<std::uint32_t> axisPoints;
    std::size_t width = 0;

    for (std::size_t k = 0; k < angleCount; ++k) {
        const double angle = shape.Angles[k];
        profile.clear();
        shape.ProfileAt(angle, profile);
        if (k == 0) {
            width = profile.size();
            assert(width >= 2);
            grid.reserve(width * angleCount);
            // At most a point per profile point and two triangles per quad.
            builder.ReserveMore(width * angleCount, 2 * (width - 1) * angleCount);
            axisPoints.assign(width, kNoPoint);
        }
        assert(profile.size() == width);
        const double cosine = std::cos(angle);
        const double sine = std::sin(angle);
        for (std::size_t i = 0; i < width; ++i) {
            const TSweepPoint& p = profile[i];
            assert(p.R > -kSamePoint);
            if (i > 0 && SamePoint(p, profile[i - 1])) {
                grid.push_back(grid.back());
            } else if (p.R < kSamePoint) {
                if (axisPoints[i] == kNoPoint)
                    axisPoints[i] = builder.AddPoint(0.0, 0.0, p.Z);
                grid.push_back(axisPoints[i]);
            } else {
                grid.push_back(builder.AddPoint(p.R * cosine, p.R * sine, p.Z));
            }
        }
    }

    for (std::size_t k = 0; k < angleCount; ++k) {
        const std::uint32_t* here = &grid[k * width];
        const std::uint32_t* next = &grid[((k + 1) % angleCount) * width];
        for (std::size_t i = 0; i + 1 < width; ++i) {
            // Always the same diagonal: where one side of the quad has shrunk to a point, the
            // triangle on this diagonal is the whole quad.
            AddUnlessFolded(builder, here[i], next[i], next[i + 1]);
            AddUnlessFolded(builder, here[i], next[i + 1], here[i + 1]);
        }
    }

    TSweptEdges edges;
    edges.First.reserve(angleCount);
    edges.Last.reserve(angleCount);
    for (std::size_t k = 0; k < angleCount; ++k) {
        edges.First.push_back(grid[k * width]);
        edges.Last.push_back(grid[k * width + width - 1]);
    }
    return edges;
}

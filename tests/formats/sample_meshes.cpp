// Revolved test solids: a square ring and a bolt-sized solid.
#include "sample_meshes.h"

#include <cmath>
#include <numbers>

namespace {

struct TRevolver {
    const std::vector<TProfilePoint>& Profile;
    int Segments;
    TMesh Mesh;
    std::vector<std::uint32_t> FirstIndex; // per profile point, its first point's index

    void AddPoints()
    {
        for (const TProfilePoint& p : Profile) {
            FirstIndex.push_back(static_cast<std::uint32_t>(Mesh.Points.size()));
            const int count = p.R == 0.0f ? 1 : Segments;
            for (int k = 0; k < count; ++k) {
                const double angle = 2.0 * std::numbers::pi * k / Segments;
                Mesh.Points.push_back(
                    {float(p.R * std::cos(angle)), float(p.R * std::sin(angle)), p.Z});
            }
        }
    }

    std::uint32_t At(std::size_t profileIndex, int k) const
    {
        if (Profile[profileIndex].R == 0.0f)
            return FirstIndex[profileIndex];
        return FirstIndex[profileIndex] + static_cast<std::uint32_t>(k % Segments);
    }

    // The band from profile point i to j: quads a b c d, split into a b c and a c d; where an
    // end lies on the axis its two corners are one point and one triangle of the two remains.
    void JoinBand(std::size_t i, std::size_t j)
    {
        for (int k = 0; k < Segments; ++k) {
            const std::uint32_t a = At(i, k), b = At(i, k + 1), c = At(j, k + 1), d = At(j, k);
            if (a != b)
                Mesh.Triangles.push_back({a, b, c});
            if (c != d)
                Mesh.Triangles.push_back({a, c, d});
        }
    }
};

} // namespace

TMesh Revolved(const std::vector<TProfilePoint>& profile, int segments, bool closedProfile)
{
    TRevolver revolver{profile, segments, {}, {}};
    revolver.AddPoints();
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        revolver.JoinBand(i, i + 1);
    if (closedProfile)
        revolver.JoinBand(profile.size() - 1, 0);
    return std::move(revolver.Mesh);
}

TMesh SquareRing(int segments)
{
    const float inner = float(kRingInner), outer = float(kRingOuter);
    const float low = float(kRingLow), high = float(kRingHigh);
    return Revolved({{inner, low}, {outer, low}, {outer, high}, {inner, high}}, segments, true);
}

TMesh BoltSizedSolid(int segments, float length)
{
    std::vector<TProfilePoint> profile{{0.0f, -length}, {3.4f, -length}, {4.0f, -length + 0.6f}};
    // The shaft in steps, as a mesh with rings along its length would be.
    for (int i = 1; i <= 17; ++i)
        profile.push_back({4.0f, -length + 0.6f + (length - 0.6f) * float(i) / 17.0f});
    for (const TProfilePoint& p : std::vector<TProfilePoint>{{7.5f, 0.0f},
                                                             {8.5f, 0.4f},
                                                             {8.5f, 5.4f},
                                                             {8.2f, 6.0f},
                                                             {7.5f, 6.3f},
                                                             {6.0f, 6.4f},
                                                             {0.0f, 6.4f}})
        profile.push_back(p);
    return Revolved(profile, segments, false);
}

// TMeshCollector: triangles welded at equal coordinates into points and index triples.
#include "mesh/mesh_collector.h"

#include <bit>
#include <functional>

namespace mesh {

namespace {

// Negative zero and zero are one coordinate: the same point written two ways.
float Unsigned0(float x)
{
    return x == 0.0f ? 0.0f : x;
}

} // namespace

std::size_t TMeshCollector::TKeyHash::operator()(const TPoint3& p) const
{
    std::size_t h = std::bit_cast<std::uint32_t>(Unsigned0(p.X));
    h = h * 1000003u ^ std::bit_cast<std::uint32_t>(Unsigned0(p.Y));
    h = h * 1000003u ^ std::bit_cast<std::uint32_t>(Unsigned0(p.Z));
    return std::hash<std::size_t>{}(h);
}

std::uint32_t TMeshCollector::IndexOf(const TPoint3& p)
{
    const auto [it, added] = index_.try_emplace(p, static_cast<std::uint32_t>(mesh_.Points.size()));
    if (added)
        mesh_.Points.push_back({Unsigned0(p.X), Unsigned0(p.Y), Unsigned0(p.Z)});
    return it->second;
}

void TMeshCollector::AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    mesh_.Triangles.push_back({IndexOf(p1), IndexOf(p2), IndexOf(p3)});
}

} // namespace mesh

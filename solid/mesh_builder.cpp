// TMeshBuilder's points, faces, rings and the bands that join rings.
#include "solid/mesh_builder.h"

#include <cassert>
#include <cmath>
#include <numbers>

// Appends points and triangles to one mesh and hands out indices, through which later faces share
// points. Equal coordinates are not merged: adding a point twice gives two indices, and faces
// using different ones are not connected. Bands and fans therefore take existing rings, and two
// faces meeting at a ring must run its edges in opposite directions.
std::uint32_t TMeshBuilder::AddPoint(double x, double y, double z)
{
    mesh_.Points.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
    return static_cast<std::uint32_t>(mesh_.Points.size() - 1);
}

void TMeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    assert(a != b && b != c && a != c);
    mesh_.Triangles.push_back({a, b, c});
}

void TMeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Both triangles keep the order of a b c d, so they face the same way.
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void TMeshBuilder::ReserveMore(std::size_t points, std::size_t triangles)
{
    mesh_.Points.reserve(mesh_.Points.size() + points);
    mesh_.Triangles.reserve(mesh_.Triangles.size() + triangles);
}

TRing TMeshBuilder::AddRing(double radius, double z, int segments)
{
    assert(radius > 0.0 && segments >= 3);
    TRing ring;
    ring.reserve(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / segments;
        ring.push_back(AddPoint(radius * std::cos(angle), radius * std::sin(angle), z));
    }
    return ring;
}

void TMeshBuilder::JoinRings(const TRing& lower, const TRing& upper, bool outward)
{
    assert(lower.size() == upper.size());
    const std::size_t n = lower.size();
    for (std::size_t k = 0; k < n; ++k) {
        // The last point wraps to the first: with 60 points, k = 59 joins to 0.
        const std::size_t next = (k + 1) % n;
        // Outward runs lower's edges as k -> k+1 and upper's as k+1 -> k; inward reverses both.
        if (outward)
            AddQuad(lower[k], lower[next], upper[next], upper[k]);
        else
            AddQuad(lower[k], upper[k], upper[next], lower[next]);
    }
}

void TMeshBuilder::CloseRing(const TRing& ring, std::uint32_t apex, bool up)
{
    const std::size_t n = ring.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t next = (k + 1) % n;
        // Downwards, the ring runs k+1 -> k, the opposite of an outward band standing on it.
        if (up)
            AddTriangle(ring[k], ring[next], apex);
        else
            AddTriangle(ring[next], ring[k], apex);
    }
}

// TMeshBuilder: grows an indexed mesh point by point and face by face; rings of points round
// the axis are how the parts of a solid are joined.
#pragma once

#include "mesh/mesh.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The indices of a ring's points; point k lies at the angle 2πk/N round the z axis, counted
// counter-clockwise seen from above (+z), starting on the +x axis.
using TRing = std::vector<std::uint32_t>;

class TMeshBuilder {
public:
    std::uint32_t AddPoint(double x, double y, double z);
    // Counter-clockwise seen from outside the solid.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // a b c d in order round the face, counter-clockwise seen from outside.
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // N points of radius `radius` at height z; a radius of 0 is not a ring (use AddPoint).
    TRing AddRing(double radius, double z, int segments);
    // The band between two rings of the same size; `outward` when the band faces away from the
    // axis (a shaft), otherwise it faces the axis (a bore). Works for any heights and radii.
    void JoinRings(const TRing& lower, const TRing& upper, bool outward);
    // The fan from a ring to one point on the axis; `up` when the fan faces +z.
    void CloseRing(const TRing& ring, std::uint32_t apex, bool up);

    // Room for this many more points and triangles: a part that knows its size grows the mesh
    // once instead of copying it over and over.
    void ReserveMore(std::size_t points, std::size_t triangles);

    const TMesh& Mesh() const { return mesh_; }
    TMesh Take() { return std::move(mesh_); }

private:
    TMesh mesh_;
};

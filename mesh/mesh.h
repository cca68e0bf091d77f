// TMesh, an indexed triangle mesh, and TTriangleSink, where mesh operations hand triangles.
#pragma once

#include "mesh/point3.h"

#include <cstdint>
#include <vector>

// Three indices into TMesh::Points, counter-clockwise seen from outside.
struct TTriangle {
    std::uint32_t A;
    std::uint32_t B;
    std::uint32_t C;

    friend bool operator==(const TTriangle&, const TTriangle&) = default;
};

struct TMesh {
    std::vector<TPoint3> Points;
    std::vector<TTriangle> Triangles;
};

// Receives triangles in the order a mesh operation makes them.
class TTriangleSink {
public:
    virtual ~TTriangleSink() = default;
    virtual void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) = 0;
};

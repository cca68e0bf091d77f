// What the 3-D view hands the graphics card for a mesh: shaded triangles whose normals stay
// smooth across the gentle bends of round surfaces and break at sharp edges, and those sharp
// edges as lines.
#pragma once

#include "mesh/mesh.h"

#include <cstddef>
#include <vector>

// Faces meeting at more than this angle meet at a sharp edge: the flats of a hexagon (60°),
// a chamfer on its face (30°); the steps round a surface of revolution of 12 or more segments
// (30° or less) stay smooth.
inline constexpr double kSharpEdgeDegrees = 29.0;

struct TViewGeometry {
    // Three corners per triangle, each its position and then its normal: six floats.
    std::vector<float> Corners;
    // Two ends per sharp edge, each a position: three floats.
    std::vector<float> Edges;

    std::size_t CornerCount() const { return Corners.size() / 6; }
    std::size_t EdgeEndCount() const { return Edges.size() / 3; }
};

// Triangles without area give no normal and add nothing to their corners' neighbours; a corner
// weights each face round its point by the face's angle there.
TViewGeometry MakeViewGeometry(const TMesh& mesh);

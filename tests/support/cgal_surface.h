// Test helper: a mesh handed to CGAL as a Surface_mesh, so its polygon mesh processing can judge
// it independently of our own check.
#pragma once

#include "mesh/mesh.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Surface_mesh.h>
#include <gtest/gtest.h>
#include <vector>

using TCgalKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using TCgalSurface = CGAL::Surface_mesh<TCgalKernel::Point_3>;

// The mesh moved `dz` along the axis, as CGAL's surface.
inline TCgalSurface ToCgalSurface(const TMesh& mesh, double dz = 0.0)
{
    TCgalSurface surface;
    std::vector<TCgalSurface::Vertex_index> vertices;
    vertices.reserve(mesh.Points.size());
    for (const TPoint3& p : mesh.Points)
        vertices.push_back(surface.add_vertex(TCgalKernel::Point_3(p.X, p.Y, p.Z + dz)));
    for (const TTriangle& t : mesh.Triangles) {
        // add_face refuses a face that would make the surface non-manifold.
        const auto face = surface.add_face(vertices[t.A], vertices[t.B], vertices[t.C]);
        EXPECT_NE(face, TCgalSurface::null_face()) << t.A << " " << t.B << " " << t.C;
    }
    return surface;
}

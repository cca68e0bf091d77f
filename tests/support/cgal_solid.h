// Test helper: CGAL's verdict on a mesh that must be a solid: a valid closed polygon mesh,
// outward oriented, free of self-intersections, with our own volume, and of its genus.
#pragma once

#include "mesh/mesh.h"
#include "solid/mesh_measures.h"
#include "support/cgal_surface.h"

#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <gtest/gtest.h>

// The mesh's surface is a valid, closed, outward solid that does not cross itself, and CGAL
// finds the volume SignedVolume finds. A surface that is not closed is a fatal failure, the rest
// being meaningless then: call under ASSERT_NO_FATAL_FAILURE to stop there.
inline void ExpectCgalSolid(const TCgalSurface& surface, const TMesh& mesh)
{
    namespace PMP = CGAL::Polygon_mesh_processing;
    EXPECT_TRUE(CGAL::is_valid_polygon_mesh(surface));
    ASSERT_TRUE(CGAL::is_closed(surface));
    EXPECT_TRUE(PMP::is_outward_oriented(surface));
    EXPECT_FALSE(PMP::does_self_intersect(surface));
    EXPECT_NEAR(PMP::volume(surface), SignedVolume(mesh), 1e-9 * SignedVolume(mesh));
}

// The closed surface's Euler characteristic, V - E + F, is 2 - 2 · genus.
inline void ExpectCgalGenus(const TCgalSurface& surface, int genus)
{
    const long euler = static_cast<long>(surface.number_of_vertices()) -
                       static_cast<long>(surface.number_of_edges()) +
                       static_cast<long>(surface.number_of_faces());
    EXPECT_EQ(euler, 2 - 2 * genus);
}

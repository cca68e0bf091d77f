// CGAL's polygon mesh processing, an independent judge, finds every solid a valid closed
// polygon mesh, outward oriented and free of self-intersections, with the same volume.
#include "solid/mesh_measures.h"
#include "solid/solid.h"
#include "solid_cases.h"
#include "support/cgal_surface.h"

#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <gtest/gtest.h>

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;
using TSurface = TCgalSurface;

class CgalSolid : public testing::TestWithParam<TSolidCase> {};

TEST_P(CgalSolid, IsClosedOutwardAndDoesNotCrossItself)
{
    const TFastener& fastener = GetParam().Fastener;
    for (const int segments : {kMinSolidSegments, 60, 97}) {
        SCOPED_TRACE(segments);
        TSolidOptions options;
        options.Segments = segments;
        const TMesh mesh = BuildSolid(fastener, options);
        const TSurface surface = ToCgalSurface(mesh);
        EXPECT_TRUE(CGAL::is_valid_polygon_mesh(surface));
        ASSERT_TRUE(CGAL::is_closed(surface));
        EXPECT_TRUE(PMP::is_outward_oriented(surface));
        EXPECT_FALSE(PMP::does_self_intersect(surface));
        EXPECT_NEAR(PMP::volume(surface), SignedVolume(mesh), 1e-9 * SignedVolume(mesh));
    }
}

INSTANTIATE_TEST_SUITE_P(Cgal, CgalSolid, testing::ValuesIn(AllSolidCases()),
                         [](const auto& info) { return info.param.Label; });

} // namespace

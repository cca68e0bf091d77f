// CGAL's polygon mesh processing, an independent judge, finds every solid a valid closed
// polygon mesh, outward oriented and free of self-intersections, with the same volume.
#include "solid/mesh_measures.h"
#include "solid/solid.h"
#include "solid_cases.h"
#include "support/cgal_solid.h"

#include <gtest/gtest.h>

namespace {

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
        ASSERT_NO_FATAL_FAILURE(ExpectCgalSolid(surface, mesh));
    }
}

INSTANTIATE_TEST_SUITE_P(Cgal, CgalSolid, testing::ValuesIn(AllSolidCases()),
                         [](const auto& info) { return info.param.Label; });

} // namespace

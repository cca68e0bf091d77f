// CGAL, an independent judge: every further standard part, at every size, shortest and longest,
// is a valid closed mesh, outward oriented and free of self-intersections, with our volume; the
// two bodies of a nut with a nylon insert do not meet.
#include "iso_solid_cases.h"
#include "solid/iso/iso_solid.h"
#include "solid/mesh_measures.h"
#include "support/cgal_solid.h"

#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <gtest/gtest.h>

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;

// Every further standard: ISO 7093's washer, then the parts that take a thread.
std::vector<TIsoSolidCase> BuiltCases()
{
    std::vector<TIsoSolidCase> cases = IsoSolidCases(TIsoStandardId::Iso7093);
    for (auto& solidCase : MoreThreadedIsoSolidCases())
        cases.push_back(std::move(solidCase));
    return cases;
}

class CgalMoreIsoSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(CgalMoreIsoSolid, IsClosedOutwardAndDoesNotCrossItself)
{
    for (const int segments : {kMinSolidSegments, 60, 97}) {
        SCOPED_TRACE(segments);
        // The part's bodies, one or the nylon insert nut's two, as the builders make them.
        const std::vector<TMesh> bodies =
            BuildIsoBodies(GetParam().Part, PlainOptions(segments), std::nullopt);
        std::vector<TCgalSurface> surfaces;
        for (const TMesh& mesh : bodies) {
            surfaces.push_back(ToCgalSurface(mesh));
            const TCgalSurface& surface = surfaces.back();
            ASSERT_NO_FATAL_FAILURE(ExpectCgalSolid(surface, mesh));
        }
        // The nylon ring sits in the metal's pocket without touching it.
        if (surfaces.size() == 2) {
            EXPECT_FALSE(PMP::do_intersect(surfaces[0], surfaces[1]));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cgal, CgalMoreIsoSolid, testing::ValuesIn(BuiltCases()),
                         [](const auto& info) { return info.param.Label; });

} // namespace

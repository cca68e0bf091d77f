// CGAL, an independent judge: every threaded bolt and nut, short and long, is a closed,
// outward-facing surface that does not cross itself, of the genus of its type, and a bolt
// screwed into its nut touches it nowhere.
#include "../solid/solid_cases.h"
#include "solid/mesh_measures.h"
#include "support/cgal_solid.h"
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <CGAL/Side_of_triangle_mesh.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using TKernel = TCgalKernel;
using TSurface = TCgalSurface;
namespace PMP = CGAL::Polygon_mesh_processing;

class CgalThreaded : public testing::TestWithParam<TSolidCase> {};

TEST_P(CgalThreaded, IsClosedOutwardAndDoesNotCrossItself)
{
    const TFastener& fastener = GetParam().Fastener;
    const bool bolt = HasShaft(fastener.Type);
    struct TDetail {
        int Segments;
        int PerTurn;
        const char* Class;
        double Clearance;
    };
    for (const TDetail& detail :
         {TDetail{60, 60, "", 0.0}, TDetail{24, 60, "basic", 0.0},
          TDetail{12, 12, bolt ? "8g" : "7H", 0.25}, TDetail{6, 6, "", 0.0}}) {
        SCOPED_TRACE(std::to_string(detail.Segments) + " round, " + std::to_string(detail.PerTurn) +
                     " a turn, class " + detail.Class);
        const TResolvedThread thread =
            ThreadOf(fastener, IsoOptions(detail.Class, detail.Clearance, detail.PerTurn));
        const TMesh mesh = BuildThreadedSolid(fastener, thread, detail.Segments);
        const TSurface surface = ToCgalSurface(mesh);
        ASSERT_NO_FATAL_FAILURE(ExpectCgalSolid(surface, mesh));
        ExpectCgalGenus(surface, TypeInfo(fastener.Type).Genus);
    }
}

std::vector<TSolidCase> ThreadedCases()
{
    std::vector<TSolidCase> cases;
    for (const TSolidCase& c : AllSolidCases())
        if (c.Fastener.Type != TFastenerType::Washer)
            cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Every, CgalThreaded, testing::ValuesIn(ThreadedCases()),
                         [](const auto& info) { return info.param.Label; });

TEST(CgalThreadFit, ABoltScrewedIntoItsNutTouchesItNowhere)
{
    for (const char* size : {"M6", "M8", "M10", "M12", "M16"}) {
        for (const double clearance : {0.0, 0.1}) {
            SCOPED_TRACE(std::string(size) + " clearance " + std::to_string(clearance));
            const TFastener bolt = Threaded(std::string(size) + "B", 30.0f);
            const TFastener nut = Threaded(std::string(size) + "M");
            const TResolvedThread boltThread = ThreadOf(bolt, IsoOptions("", clearance));
            const TResolvedThread nutThread = ThreadOf(nut, IsoOptions("", clearance));
            const double screwed = -std::ceil(15.0 / boltThread.Pitch) * boltThread.Pitch;
            const TSurface boltSurface = ToCgalSurface(BuildThreadedSolid(bolt, boltThread, 60));
            const TMesh nutMesh = BuildThreadedSolid(nut, nutThread, 60);
            const TSurface nutSurface = ToCgalSurface(nutMesh, screwed);
            EXPECT_FALSE(PMP::do_intersect(boltSurface, nutSurface));
            // Not crossing, the nut's bore could still lie inside the bolt: it does not.
            const CGAL::Side_of_triangle_mesh<TSurface, TKernel> insideBolt(boltSurface);
            for (const TPoint3& p : nutMesh.Points) {
                if (std::hypot(p.X, p.Y) < CountersinkRadius(nutThread) + 1e-4) {
                    ASSERT_EQ(insideBolt({p.X, p.Y, p.Z + screwed}), CGAL::ON_UNBOUNDED_SIDE);
                }
            }
        }
    }
}

} // namespace

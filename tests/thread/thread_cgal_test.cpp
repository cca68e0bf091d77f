// Every threaded bolt and nut, short and long, checked by CGAL: closed, facing out, free of
// self-intersections, of the genus of its type.
#include "support/cgal_surface.h"
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <CGAL/Polygon_mesh_processing/measure.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <gtest/gtest.h>

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;
using TSurface = TCgalSurface;

void ExpectSolid(const TMesh& mesh, int genus)
{
    const TSurface surface = ToCgalSurface(mesh);
    ASSERT_TRUE(CGAL::is_closed(surface));
    EXPECT_TRUE(PMP::is_outward_oriented(surface));
    EXPECT_FALSE(PMP::does_self_intersect(surface));
    EXPECT_GT(PMP::volume(surface), 0.0);
    const long euler = static_cast<long>(surface.number_of_vertices()) -
                       static_cast<long>(surface.number_of_edges()) +
                       static_cast<long>(surface.number_of_faces());
    EXPECT_EQ(euler, 2 - 2 * genus);
}

TEST(ThreadCgal, SolidsTmp)
{
    for (const char* name : {"M6B", "M10I", "M16B", "M8S"})
        for (float length : {6.0f, 40.0f})
            for (int segments : {60, 24}) {
                SCOPED_TRACE(std::string(name) + " " + std::to_string(length) + " " +
                             std::to_string(segments));
                const TFastener bolt = Threaded(name, length);
                ExpectSolid(BuildThreadedSolid(bolt, ThreadOf(bolt, IsoOptions()), segments), 0);
            }
    for (const char* name : {"M6M", "M10M", "M16M"})
        for (int segments : {60, 24}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(segments));
            const TFastener nut = Threaded(name);
            ExpectSolid(BuildThreadedSolid(nut, ThreadOf(nut, IsoOptions()), segments), 1);
        }
}

} // namespace

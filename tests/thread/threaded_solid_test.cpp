// Threaded bolts and nuts as whole solids: they pass the self-check at every length and level
// of detail, keep the head and the outer measures of the plain part, and hold as much
// material as a thread between its minor and major diameters can.
#include "../solid/solid_cases.h"
#include "solid/mesh_measures.h"
#include "solid/solid_check.h"
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace {

std::vector<TSolidCase> ThreadedCases()
{
    std::vector<TSolidCase> cases;
    for (const TSolidCase& c : AllSolidCases())
        if (c.Fastener.Type != TFastenerType::Washer)
            cases.push_back(c);
    return cases;
}

class ThreadedSolid : public testing::TestWithParam<TSolidCase> {};

// Ring segments against segments per turn: equal, unequal both ways, the fewest of each.
constexpr std::pair<int, int> kDetails[] = {{60, 60}, {24, 60}, {97, 40}, {12, 12}, {6, 6}, {6, 7}};

TEST_P(ThreadedSolid, PassesTheSelfCheckAtEveryLevelOfDetail)
{
    const TFastener& fastener = GetParam().Fastener;
    for (const auto& [segments, perTurn] : kDetails) {
        SCOPED_TRACE(std::to_string(segments) + " round, " + std::to_string(perTurn) + " a turn");
        for (const TThreadOptions& options :
             {IsoOptions("", 0.0, perTurn), IsoOptions("basic", 0.0, perTurn),
              IsoOptions("", 0.25, perTurn)}) {
            const TMesh mesh = BuildThreadedSolid(fastener, ThreadOf(fastener, options), segments);
            EXPECT_EQ(FindSolidFault(mesh, TypeInfo(fastener.Type).Genus), std::nullopt);
        }
    }
}

TEST_P(ThreadedSolid, LiesBetweenThePlainPartsAtItsMinorAndMajorDiameters)
{
    const TFastener& fastener = GetParam().Fastener;
    for (const char* toleranceClass : {"", "basic"}) {
        const TResolvedThread thread = ThreadOf(fastener, IsoOptions(toleranceClass));
        const double threaded = SignedVolume(BuildThreadedSolid(fastener, thread, 60));
        const double atMinor = SignedVolume(
            BuildSolid(fastener, SmoothPartOptions(thread, 0.5 * thread.Modelled.Minor, 60)));
        const double atMajor = SignedVolume(
            BuildSolid(fastener, SmoothPartOptions(thread, 0.5 * thread.Modelled.Major, 60)));
        // A bolt's material grows with its diameter; a nut's bore takes material away.
        EXPECT_GT(threaded, std::min(atMinor, atMajor)) << toleranceClass;
        EXPECT_LT(threaded, std::max(atMinor, atMajor)) << toleranceClass;
        EXPECT_EQ(atMinor < atMajor, thread.Kind == TThreadKind::External);
    }
}

// The points of the mesh outside the thread's reach: a bolt's above the bearing face, a nut's
// beyond its countersinks.
std::set<std::tuple<float, float, float>> PointsBeyond(const TMesh& mesh, const TFastener& fastener,
                                                       double nutRadius)
{
    std::set<std::tuple<float, float, float>> points;
    for (const TPoint3& p : mesh.Points) {
        const bool beyond =
            HasShaft(fastener.Type) ? p.Z > 0.0f : std::hypot(p.X, p.Y) > nutRadius + 1e-4;
        if (beyond)
            points.insert({p.X, p.Y, p.Z});
    }
    return points;
}

TEST_P(ThreadedSolid, KeepsTheHeadAndTheOuterMeasuresAtEveryLevelOfDetail)
{
    const TFastener& fastener = GetParam().Fastener;
    const TResolvedThread thread = ThreadOf(fastener, IsoOptions());
    const double countersink = CountersinkRadius(thread);
    for (const int segments : {24, 60}) {
        const TMesh plain = BuildSolid(fastener, {segments, {}, {}});
        const TBoundingBox box = BoundingBox(plain);
        const auto outside = PointsBeyond(plain, fastener, countersink);
        for (const int perTurn : {12, 60, 360}) {
            SCOPED_TRACE(std::to_string(segments) + " round, " + std::to_string(perTurn));
            TResolvedThread detailed = thread;
            detailed.SegmentsPerTurn = perTurn;
            const TMesh mesh = BuildThreadedSolid(fastener, detailed, segments);
            const TBoundingBox threadedBox = BoundingBox(mesh);
            EXPECT_EQ(threadedBox.Min, box.Min);
            EXPECT_EQ(threadedBox.Max, box.Max);
            // Head, collar and nut body keep every point; the thread adds none among them.
            EXPECT_EQ(PointsBeyond(mesh, fastener, countersink), outside);
            // The shaft stays within the nominal radius, under the bearing face.
            if (HasShaft(fastener.Type)) {
                for (const TPoint3& p : mesh.Points) {
                    if (p.Z < 0.0f) {
                        ASSERT_LE(std::hypot(p.X, p.Y), 0.5 * fastener.Dims.Diameter + 1e-5)
                            << p.X << " " << p.Y << " " << p.Z;
                    }
                }
            }
        }
    }
}

TEST_P(ThreadedSolid, IsTheSameEveryTime)
{
    const TFastener& fastener = GetParam().Fastener;
    const bool bolt = HasShaft(fastener.Type);
    const TResolvedThread thread = ThreadOf(fastener, IsoOptions(bolt ? "6e" : "6G", 0.1, 47));
    const TMesh first = BuildThreadedSolid(fastener, thread, 31);
    const TMesh second = BuildThreadedSolid(fastener, thread, 31);
    EXPECT_EQ(first.Points, second.Points);
    EXPECT_EQ(first.Triangles, second.Triangles);
}

INSTANTIATE_TEST_SUITE_P(Every, ThreadedSolid, testing::ValuesIn(ThreadedCases()),
                         [](const auto& info) { return info.param.Label; });

TEST(ThreadedSolid, TheFinestDetailIsASolidToo)
{
    for (const auto& [name, length] : {std::pair{"M6B", 90.0f}, std::pair{"M16M", 0.0f}}) {
        const TFastener fastener = Threaded(name, length);
        const TResolvedThread thread =
            ThreadOf(fastener, IsoOptions("basic", MaxClearance(1.0), kMaxSegmentsPerTurn));
        for (const int segments : {kMaxSolidSegments, kMaxSolidSegments - 1})
            EXPECT_EQ(FindSolidFault(BuildThreadedSolid(fastener, thread, segments),
                                     TypeInfo(fastener.Type).Genus),
                      std::nullopt)
                << name << " " << segments;
    }
}

TEST(ThreadedSolid, PlainOptionsBuildThePlainSolid)
{
    const TFastener bolt = Threaded("M10B", 35.0f);
    const TMesh plain = BuildSolid(bolt, {60, {}, {}});
    const TMesh unthreaded = BuildThreadedSolid(bolt, std::nullopt, 60);
    EXPECT_EQ(unthreaded.Points, plain.Points);
    EXPECT_EQ(unthreaded.Triangles, plain.Triangles);
}

TEST(TriangleBudget, TakesTheMostSegmentsThatFit)
{
    for (const auto& [name, length, budget] : {std::tuple{"M16B", 150.0f, std::size_t{20000}},
                                               std::tuple{"M6M", 0.0f, std::size_t{5000}},
                                               std::tuple{"M10S", 30.0f, std::size_t{1000000}}}) {
        SCOPED_TRACE(name);
        const TFastener fastener = Threaded(name, length);
        TThreadOptions options = IsoOptions();
        options.TriangleBudget = budget;
        const TResolvedThread thread = ThreadOf(fastener, options);
        const TSolidOptions chosen = ThreadedSolidOptions(fastener, thread, 60);
        const TMesh mesh = BuildSolid(fastener, chosen);
        EXPECT_LE(mesh.Triangles.size(), budget);
        EXPECT_EQ(FindSolidFault(mesh, TypeInfo(fastener.Type).Genus), std::nullopt);
        const int segments = chosen.Segments;
        if (segments < kMaxSegmentsPerTurn) {
            TResolvedThread finer = thread;
            finer.TriangleBudget.reset();
            finer.SegmentsPerTurn = segments + 1;
            EXPECT_GT(BuildThreadedSolid(fastener, finer, segments + 1).Triangles.size(), budget);
        } else {
            EXPECT_EQ(name, std::string("M10S"));
        }
    }
}

TEST(TriangleBudget, TooSmallABudgetNamesWhatItNeeds)
{
    const TFastener bolt = Threaded("M16B", 150.0f);
    TThreadOptions options = IsoOptions();
    options.TriangleBudget = 1000;
    try {
        ThreadedSolidOptions(bolt, ThreadOf(bolt, options), 60);
        ADD_FAILURE() << "no exception";
    } catch (const EThreadOptionError& error) {
        const int fewest = kMinSegmentsPerTurn;
        const std::string needs = std::to_string(
            BuildThreadedSolid(bolt, ThreadOf(bolt, IsoOptions("", 0.0, fewest)), fewest)
                .Triangles.size());
        EXPECT_EQ(error.what(), "a budget of 1000 triangles is too small for the threaded M16B; "
                                "it needs " +
                                    needs + " at the least");
    }
}

} // namespace

// CGAL, an independent judge, on the further standard parts with ISO threads: each is a closed,
// outward surface that does not cross itself; a bolt screwed through the nut with a nylon
// insert touches its metal nowhere but bites into the ring, and one screwed through a flange
// nut touches it nowhere.
#include "../solid/iso/iso_solid_cases.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "solid/mesh_measures.h"
#include "support/cgal_solid.h"
#include "thread/threaded_run.h"
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <CGAL/Polygon_mesh_processing/intersection.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

namespace PMP = CGAL::Polygon_mesh_processing;

std::vector<TMesh> BuildThreaded(const TIsoPart& part, int segments)
{
    return BuildThreadedIsoBodies(part, IsoOptions("", 0.0, segments), segments);
}

// M8 and M12 of each standard at its shortest and longest length; rod at 10 and 100 mm.
std::vector<TIsoSolidCase> Cases()
{
    std::vector<TIsoSolidCase> cases;
    for (auto& solidCase : MoreThreadedIsoSolidCases()) {
        const TIsoPart& part = solidCase.Part;
        if (part.Size != 8 && part.Size != 12)
            continue;
        if (part.Standard->Id == TIsoStandardId::Din976 && *part.Length > 10.0) {
            if (*part.Length < 3000.0)
                continue;
            solidCase.Part.Length = 100.0;
            solidCase.Label = "DIN976_M" + std::to_string(part.Size) + "x100";
        }
        cases.push_back(std::move(solidCase));
    }
    return cases;
}

class CgalMoreIsoThreaded : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(CgalMoreIsoThreaded, IsClosedOutwardAndDoesNotCrossItself)
{
    for (const int segments : {60, 12}) {
        SCOPED_TRACE(segments);
        for (const TMesh& mesh : BuildThreaded(GetParam().Part, segments)) {
            const TCgalSurface surface = ToCgalSurface(mesh);
            ASSERT_NO_FATAL_FAILURE(ExpectCgalSolid(surface, mesh));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Some, CgalMoreIsoThreaded, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Label; });

// The table's bolt of the same size with its 6g thread, 50 mm long, and the nut moved down by
// whole pitches, its bearing face some 40 mm below the bolt's head, so that their helices meet
// as screwed and the whole nut lies on the thread.
struct TScrewedPair {
    TCgalSurface Bolt;
    double NutShift;
};
TScrewedPair BoltThrough(int size)
{
    const TFastener bolt = Threaded("M" + std::to_string(size) + "B", 50.0f);
    const TResolvedThread thread = ThreadOf(bolt, IsoOptions());
    return {ToCgalSurface(BuildThreadedSolid(bolt, thread, 60)),
            -std::ceil(40.0 / thread.Pitch) * thread.Pitch};
}

// The bodies of the size's nut of this standard, with its ISO thread, moved onto the bolt.
std::vector<TCgalSurface> NutOn(const TScrewedPair& pair, TIsoStandardId standard, int size)
{
    std::vector<TCgalSurface> bodies;
    for (const TMesh& body :
         BuildThreaded(MakeIsoPart(IsoStandard(standard), size, std::nullopt), 60))
        bodies.push_back(ToCgalSurface(body, pair.NutShift));
    return bodies;
}

TEST(CgalMoreIsoFit, ABoltPassesTheNylocsMetalAndBitesItsRing)
{
    for (int size : {6, 8, 10, 12, 16}) {
        SCOPED_TRACE(size);
        const TScrewedPair pair = BoltThrough(size);
        const std::vector<TCgalSurface> nut = NutOn(pair, TIsoStandardId::Iso7040, size);
        const TCgalSurface& metal = nut[0];
        const TCgalSurface& ring = nut[1];
        EXPECT_FALSE(PMP::do_intersect(pair.Bolt, metal));
        EXPECT_TRUE(PMP::do_intersect(pair.Bolt, ring));
        EXPECT_FALSE(PMP::do_intersect(metal, ring));
    }
}

TEST(CgalMoreIsoFit, ABoltScrewedThroughTheFlangeNutTouchesItNowhere)
{
    for (int size : {6, 8, 10, 12, 16}) {
        SCOPED_TRACE(size);
        const TScrewedPair pair = BoltThrough(size);
        EXPECT_FALSE(PMP::do_intersect(pair.Bolt, NutOn(pair, TIsoStandardId::Iso4161, size)[0]));
    }
}

} // namespace

// CGAL's polygon mesh processing, an independent judge, finds every ISO solid, plain and
// threaded, a valid closed mesh of its genus, outward oriented and free of self-intersections,
// with our volume.
#include "iso_solid_cases.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "solid/mesh_measures.h"
#include "solid/solid.h"
#include "support/cgal_solid.h"
#include "thread/iso_threaded_solid.h"

#include <gtest/gtest.h>

namespace {

void ExpectValidSolid(const TMesh& mesh, int genus)
{
    const TCgalSurface surface = ToCgalSurface(mesh);
    ASSERT_NO_FATAL_FAILURE(ExpectCgalSolid(surface, mesh));
    ExpectCgalGenus(surface, genus);
}

int GenusOf(const TIsoPart& part)
{
    return part.Standard->Kind == TIsoPartKind::Screw ? 0 : 1;
}

class CgalIsoSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(CgalIsoSolid, IsClosedOutwardAndDoesNotCrossItself)
{
    for (const int segments : {kMinSolidSegments, 60, 97}) {
        SCOPED_TRACE(segments);
        ExpectValidSolid(BuildIsoSolid(GetParam().Part, PlainOptions(segments)),
                         GenusOf(GetParam().Part));
    }
}

INSTANTIATE_TEST_SUITE_P(Cgal, CgalIsoSolid, testing::ValuesIn(AllIsoSolidCases()),
                         [](const auto& info) { return info.param.Label; });

class CgalIsoThreaded : public testing::TestWithParam<TIsoThreadCase> {};

TEST_P(CgalIsoThreaded, IsClosedOutwardAndDoesNotCrossItself)
{
    const TIsoPart& part = GetParam().Part;
    // The head's ring as fine as the thread, and not.
    for (const auto& [segments, perTurn] : {std::pair{60, 60}, std::pair{24, 60}}) {
        SCOPED_TRACE(std::to_string(segments) + " round, " + std::to_string(perTurn) + " a turn");
        const std::optional<TResolvedThread> thread =
            ResolveThread(IsoHookFastener(part), IsoThreadOptions(GetParam(), perTurn));
        ASSERT_TRUE(thread.has_value());
        ExpectValidSolid(BuildIsoThreadedSolid(part, thread, segments), GenusOf(part));
    }
}

INSTANTIATE_TEST_SUITE_P(Cgal, CgalIsoThreaded, testing::ValuesIn(IsoThreadCases()),
                         [](const auto& info) { return info.param.Label; });

} // namespace

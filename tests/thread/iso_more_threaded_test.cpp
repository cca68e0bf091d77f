// The further standard parts with ISO threads: every size that has an ISO thread, shortest and
// longest, passes the self-check; the set screw keeps its point; and a rod's thread runs on
// unbroken from one chamfer to the other.
#include "../solid/iso/iso_solid_cases.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "solid/solid_check.h"
#include "thread/threaded_run.h"
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr int kSegments = 60;

TResolvedThread IsoThreadOf(const TIsoPart& part, const TThreadOptions& options = IsoOptions())
{
    return ThreadOf(IsoHookFastener(part), options);
}

// The part's bodies with its ISO thread.
std::vector<TMesh> BuildThreaded(const TIsoPart& part, const TThreadOptions& threadOptions)
{
    return BuildThreadedIsoBodies(part, threadOptions, kSegments);
}

// Every size with an ISO thread, at its shortest and longest length and one between.
std::vector<TIsoSolidCase> ThreadedCases()
{
    std::vector<TIsoSolidCase> cases;
    for (auto& solidCase : MoreThreadedIsoSolidCases())
        if (FindSizePitches(solidCase.Part.Size) != nullptr)
            cases.push_back(std::move(solidCase));
    return cases;
}

class MoreIsoThreaded : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(MoreIsoThreaded, PassesTheSelfCheckInEveryClass)
{
    const TIsoPart& part = GetParam().Part;
    const int genus = part.Standard->Kind == TIsoPartKind::Screw ? 0 : 1;
    const bool bolt = part.Standard->Kind == TIsoPartKind::Screw;
    // The clearance as far as the size's thread takes it (0.25 mm, less on the finest threads).
    const double clearance = std::min(0.25, MaxClearance(CoarsePitch(part.Size)));
    for (const TThreadOptions& options : {IsoOptions(), IsoOptions("basic", 0.0, 24),
                                          IsoOptions(bolt ? "8g" : "7H", clearance, 12)}) {
        SCOPED_TRACE(options.ToleranceClass + " " + std::to_string(options.SegmentsPerTurn));
        for (const TMesh& body : BuildThreaded(part, options))
            CheckSolid(body, genus, IsoFileStem(part));
    }
}

INSTANTIATE_TEST_SUITE_P(Every, MoreIsoThreaded, testing::ValuesIn(ThreadedCases()),
                         [](const auto& info) { return info.param.Label; });

// Along the whole rod between its chamfers, every turn is there, a pitch after the last, with
// 30° flanks.
TEST(MoreIsoThreadedRod, ThreadRunsUnbrokenFromEndToEnd)
{
    for (const char* name : {"DIN976-M6x40", "DIN976-M10x100", "DIN976-M16x53.25"}) {
        SCOPED_TRACE(name);
        const TIsoPart part = ParseIsoName(name);
        const TResolvedThread thread = IsoThreadOf(part);
        const TMesh mesh = BuildThreaded(part, IsoOptions())[0];
        const double length = *part.Length;
        // Clear of the chamfers, which reach a little over one H above each end.
        const double clear = 0.5 * part.Size - TipRadius(thread) + 0.5 * thread.Pitch;
        const double z0 = -length + clear;
        const double z1 = -clear;
        const double step = 2.0 * std::numbers::pi / thread.SegmentsPerTurn;
        for (const double angle : {0.5 * step, 2.0, 4.4}) {
            SCOPED_TRACE(angle);
            const TMeasuredThread measured =
                MeasureThread(AxialCut(mesh, angle, z0 - 1.0, z1 + 1.0, part.Size), z0, z1);
            EXPECT_NEAR(measured.Pitch, thread.Pitch, 1e-4);
            EXPECT_NEAR(measured.WorstPitch, thread.Pitch, 1e-3);
            EXPECT_NEAR(measured.FlankMin, 30.0, 0.2);
            EXPECT_NEAR(measured.FlankMax, 30.0, 0.2);
            // Chords lie inside the circle through their ends.
            for (const auto& [value, modelled] :
                 {std::pair{measured.Major, thread.Modelled.Major},
                  std::pair{measured.Minor, thread.Modelled.Minor}}) {
                const double sag = modelled * (1.0 - std::cos(0.5 * step));
                EXPECT_NEAR(value, modelled - 0.5 * sag, 0.5 * sag + 1e-4);
            }
        }
        // Both end faces: flat, out to the tip radius under the thread's root.
        for (const double end : {0.0, -length}) {
            double radius = 0.0;
            for (const TPoint3& p : mesh.Points)
                if (std::fabs(p.Z - end) < 1e-5)
                    radius = std::max(
                        radius, std::hypot(static_cast<double>(p.X), static_cast<double>(p.Y)));
            EXPECT_NEAR(radius, TipRadius(thread), 1e-4);
        }
    }
}

// The threaded set screw keeps its socket and point as the plain one has them; only the
// stretch between is threaded.
TEST(MoreIsoThreadedSetScrew, KeepsItsSocketAndPoint)
{
    for (const char* name :
         {"ISO4026-M8x10", "ISO4027-M10x30", "ISO4028-M12x20", "ISO4029-M16x40"}) {
        SCOPED_TRACE(name);
        const TIsoPart part = ParseIsoName(name);
        const TResolvedThread thread = IsoThreadOf(part);
        const TMesh mesh = BuildThreaded(part, IsoOptions())[0];
        const TSetScrewRow& row = *FindSetScrewRow(part.Size);
        const TSetScrewPointLayout layout =
            SetScrewPointLayout(row, *SetScrewPointOf(part.Standard->Id), *part.Length);
        double endRadius = 0.0;
        double socketFloor = -INFINITY;
        double top = -INFINITY;
        double outer = 0.0;
        for (const TPoint3& p : mesh.Points) {
            const double r = std::hypot(static_cast<double>(p.X), static_cast<double>(p.Y));
            if (std::fabs(p.Z + *part.Length) < 1e-5)
                endRadius = std::max(endRadius, r);
            if (r < 1e-5 && p.Z > -0.5 * *part.Length)
                socketFloor = std::max(socketFloor, static_cast<double>(p.Z));
            top = std::max(top, static_cast<double>(p.Z));
            outer = std::max(outer, r);
        }
        EXPECT_NEAR(2.0 * endRadius, layout.EndDiameter, 1e-3);
        EXPECT_NEAR(socketFloor, -layout.SocketDepth, 1e-3);
        EXPECT_NEAR(top, 0.0, 1e-5);
        EXPECT_NEAR(2.0 * outer, thread.Modelled.Major, 0.01);
    }
}

} // namespace

// The thread measured as a gauge would: cut by a plane through the axis, its pitch, flank
// angle and three diameters lie where its tolerance class puts them.
#include "thread/threaded_solid.h"
#include "thread_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

struct TProfileCase {
    std::string Name; // the record
    std::string Class;
    std::string Pitch;
    double Clearance;
    int SegmentsPerTurn;
};

void PrintTo(const TProfileCase& c, std::ostream* out)
{
    *out << c.Name << " " << c.Class << " " << c.Pitch << " clearance " << c.Clearance << " at "
         << c.SegmentsPerTurn;
}

std::string CaseName(const testing::TestParamInfo<TProfileCase>& info)
{
    const TProfileCase& c = info.param;
    std::string name = c.Name + "_" + c.Class + "_" + c.Pitch;
    if (c.Clearance > 0.0)
        name += "_clearance";
    return name + "_" + std::to_string(c.SegmentsPerTurn);
}

std::vector<TProfileCase> ProfileCases()
{
    std::vector<TProfileCase> cases;
    for (const char* size : {"M6", "M8", "M10", "M12", "M16"}) {
        for (const char* bolt : {"6e", "6f", "6g", "4h", "8g"})
            cases.push_back({std::string(size) + "B", bolt, "coarse", 0.0, 60});
        for (const char* nut : {"6G", "6H", "5H", "7H"})
            cases.push_back({std::string(size) + "M", nut, "coarse", 0.0, 60});
        cases.push_back({std::string(size) + "I", "6g", "coarse", 0.25, 60});
        cases.push_back({std::string(size) + "M", "6H", "coarse", 0.25, 60});
        cases.push_back({std::string(size) + "B", "6h", "coarse", 0.0, 180});
    }
    for (const char* name : {"M8S", "M10B", "M12I", "M16B", "M8M", "M10M", "M12M", "M16M"})
        cases.push_back({name, "", "fine", 0.0, 60});
    return cases;
}

class MeasuredThread : public testing::TestWithParam<TProfileCase> {};

TEST_P(MeasuredThread, LiesWithinItsClass)
{
    const TProfileCase& c = GetParam();
    const TFastener fastener = Threaded(c.Name, 40.0f);
    TThreadOptions options = IsoOptions(c.Class, c.Clearance, c.SegmentsPerTurn);
    options.Pitch = ParsePitch(c.Pitch);
    const TResolvedThread thread = ThreadOf(fastener, options);
    const TMesh mesh = BuildThreadedSolid(fastener, thread, c.SegmentsPerTurn);

    // Away from the ends: past the bolt's tip chamfer, clear of the nut's countersinks.
    const bool bolt = thread.Kind == TThreadKind::External;
    const double countersink = CountersinkRadius(thread) - 0.5 * thread.Modelled.Minor;
    const double z0 = bolt ? -fastener.Dims.Length + 4.0 : countersink + 0.1;
    const double z1 = bolt ? -2.0 : fastener.Dims.HeadHeight - countersink - 0.1;
    // A plane between columns, where the chords sag most below the true surface.
    const double step = 2.0 * std::numbers::pi / c.SegmentsPerTurn;
    for (const double angle : {0.5 * step, 17.3 * step, 2.0}) {
        SCOPED_TRACE(angle);
        const TMeasuredThread measured = MeasureThread(
            AxialCut(mesh, angle, z0 - 1.0, z1 + 1.0, 0.6 * fastener.Dims.Diameter), z0, z1);
        EXPECT_NEAR(measured.Pitch, thread.Pitch, 1e-4);
        EXPECT_NEAR(measured.WorstPitch, thread.Pitch, 1e-3);
        EXPECT_NEAR(measured.FlankMin, 30.0, 0.2);
        EXPECT_NEAR(measured.FlankMax, 30.0, 0.2);

        // The class's limits, moved by the clearance: a bolt smaller, a nut larger.
        const double offset = (bolt ? -2.0 : 2.0) * c.Clearance;
        const TThreadLimits& limits = thread.Limits;
        const auto expectWithin = [&](const char* what, double value, const TRange& range,
                                      double modelled) {
            EXPECT_GE(value, range.Min + offset) << what;
            EXPECT_LE(value, range.Max + offset) << what;
            // Chords lie inside the circle through their ends.
            const double sag = modelled * (1.0 - std::cos(0.5 * step));
            EXPECT_NEAR(value, modelled - 0.5 * sag, 0.5 * sag + 1e-4) << what;
        };
        expectWithin("major", measured.Major, limits.Major, thread.Modelled.Major);
        expectWithin("pitch", measured.PitchDiameter, limits.Pitch, thread.Modelled.Pitch);
        expectWithin("minor", measured.Minor, limits.Minor, thread.Modelled.Minor);
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, MeasuredThread, testing::ValuesIn(ProfileCases()), CaseName);

} // namespace

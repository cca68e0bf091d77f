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
    const double z0 = bolt ? -fastener.Dims.Length + 4.0 : countersink + 0.25 * thread.Pitch;
    const double z1 = bolt ? -2.0 : fastener.Dims.HeadHeight - countersink - 0.25 * thread.Pitch;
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

namespace {

// The outline near an end at z0 against the 45° cone r = radius + slope·|z - z0|, which
// widens away from a bolt's tip (slope +1) and narrows away from a nut's face (slope -1): on
// it within `depth` (less the sag of the chords between 60 columns), never through it beyond.
void ExpectCone(const std::vector<TCutSegment>& cut, double z0, double depth, double radius,
                double slope)
{
    int onCone = 0;
    for (const TCutSegment& s : cut) {
        if (s.Z1 - s.Z0 < 1e-9)
            continue; // the end face
        for (const double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double z = s.Z0 + f * (s.Z1 - s.Z0);
            const double r = s.R0 + f * (s.R1 - s.R0);
            const double cone = radius + slope * std::fabs(z - z0);
            const double sag = cone * (1.0 - std::cos(std::numbers::pi / 60));
            if (std::fabs(z - z0) <= depth) {
                EXPECT_NEAR(r, cone - 0.5 * sag, 0.5 * sag + 1e-5) << z;
                ++onCone;
            }
            if (slope > 0.0)
                EXPECT_LE(r, cone + 1e-5) << z;
            else
                EXPECT_GE(r, cone - sag - 1e-5) << z;
        }
    }
    EXPECT_GT(onCone, 1);
}

// Where the cone meets the thread, the columns turn from one to the other a column step apart
// in height; the cut between them rounds the corner over that much.
double ConeDepth(const TResolvedThread& thread, double untilRadius, double fromRadius)
{
    return std::fabs(untilRadius - fromRadius) - 2.0 * thread.Pitch / 60;
}

TEST(ThreadEnds, TheTipChamferStartsUnderTheMinorDiameterAt45Degrees)
{
    for (const char* name : {"M6B", "M8I", "M10S", "M12B", "M16I"}) {
        SCOPED_TRACE(name);
        const TFastener bolt = Threaded(name, 30.0f);
        const TResolvedThread thread = ThreadOf(bolt, IsoOptions("6g", 0.2));
        const double tip = TipRadius(thread);
        EXPECT_LT(tip, 0.5 * thread.Modelled.Minor - 0.1 * thread.Pitch);
        const TMesh mesh = BuildThreadedSolid(bolt, thread, 60);
        const double tipZ = -bolt.Dims.Length;
        const double crest = 0.5 * thread.Modelled.Major;
        ExpectCone(AxialCut(mesh, 1.0, tipZ, tipZ + (crest - tip), bolt.Dims.Diameter), tipZ,
                   ConeDepth(thread, 0.5 * thread.Modelled.Minor, tip), tip, 1.0);
    }
}

TEST(ThreadEnds, EachNutFaceHasA90DegreeCountersinkBeyondTheRoot)
{
    for (const char* name : {"M6M", "M8M", "M10M", "M12M", "M16M"}) {
        SCOPED_TRACE(name);
        const TFastener nut = Threaded(name);
        const TResolvedThread thread = ThreadOf(nut, IsoOptions("6H", 0.2));
        const double face = CountersinkRadius(thread);
        EXPECT_GT(face, 0.5 * thread.Modelled.Major + 0.1 * thread.Pitch);
        const TMesh mesh = BuildThreadedSolid(nut, thread, 60);
        const double top = nut.Dims.HeadHeight;
        const double crest = 0.5 * thread.Modelled.Minor;
        const double depth = ConeDepth(thread, 0.5 * thread.Modelled.Major, face);
        const auto cut = [&](double from, double to) {
            return AxialCut(mesh, 2.5, from, to, 0.6 * nut.Dims.Diameter);
        };
        ExpectCone(cut(0.0, face - crest), 0.0, depth, face, -1.0);
        ExpectCone(cut(top - (face - crest), top), top, depth, face, -1.0);
    }
}

} // namespace

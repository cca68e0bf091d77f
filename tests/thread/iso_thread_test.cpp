// The basic profile, the pitches of each size and the tolerance limits, against published
// values.
#include "thread/iso_thread.h"

#include <gtest/gtest.h>

namespace {

// The published tables round each tolerance to a preferred number; the formulas agree with
// them to 0.009 mm (the farthest is M10x1.5's TD2, 172 µm against the table's 180 µm).
constexpr double kTableAgreement = 0.009;

TEST(BasicDiameters, MatchTheBasicProfile)
{
    struct Case {
        double d, p, h, d2, d1, roundedRoot;
    };
    for (const Case& c : {Case{6, 1, 0.866025, 5.350481, 4.917468, 4.773131},
                          Case{8, 1.25, 1.082532, 7.188101, 6.646835, 6.466413},
                          Case{10, 1.5, 1.299038, 9.025721, 8.376202, 8.159696},
                          Case{12, 1.75, 1.515544, 10.863342, 10.105569, 9.852979},
                          Case{16, 2, 1.732051, 14.700962, 13.834936, 13.546261}}) {
        SCOPED_TRACE(c.d);
        EXPECT_NEAR(FundamentalHeight(c.p), c.h, 1e-6);
        const TThreadDiameters basic = BasicDiameters(c.d, c.p);
        EXPECT_EQ(basic.Major, c.d);
        EXPECT_NEAR(basic.Pitch, c.d2, 1e-6);
        EXPECT_NEAR(basic.Minor, c.d1, 1e-6);
        // The rounded root of radius H/6 reaches deeper than the flat root at d1.
        EXPECT_GT(basic.Minor, c.roundedRoot);
    }
}

TEST(SizePitches, CoarseAndFinePitchesOfEachSize)
{
    struct Case {
        int size;
        double coarse;
        std::vector<double> fine;
    };
    for (const Case& c : {Case{6, 1, {}}, Case{8, 1.25, {1}}, Case{10, 1.5, {1.25, 1}},
                          Case{12, 1.75, {1.5, 1.25}}, Case{16, 2, {1.5}}}) {
        const TSizePitches* pitches = FindSizePitches(c.size);
        ASSERT_NE(pitches, nullptr) << c.size;
        EXPECT_EQ(pitches->Coarse, c.coarse);
        EXPECT_EQ(std::vector<double>(pitches->Fine.begin(), pitches->Fine.end()), c.fine);
    }
    for (int size : {0, 5, 7, 14, 20})
        EXPECT_EQ(FindSizePitches(size), nullptr) << size;
}

TEST(ToleranceClasses, EachKindTakesItsOwnClasses)
{
    EXPECT_EQ(ClassNamesFor(TThreadKind::External), "4h, 6e, 6f, 6g, 6h, 8g or basic");
    EXPECT_EQ(ClassNamesFor(TThreadKind::Internal), "5H, 6G, 6H, 7H or basic");
    EXPECT_NE(FindToleranceClass("6g", TThreadKind::External), nullptr);
    EXPECT_EQ(FindToleranceClass("6g", TThreadKind::Internal), nullptr);
    EXPECT_EQ(FindToleranceClass("6H", TThreadKind::External), nullptr);
    EXPECT_NE(FindToleranceClass("basic", TThreadKind::Internal), nullptr);
    for (const char* name : {"6G ", "6x", "", "BASIC", "6"})
        EXPECT_EQ(FindToleranceClass(name), nullptr) << name;
}

TEST(FundamentalDeviation, FollowsThePositionAndThePitch)
{
    struct Case {
        const char* name;
        double pitch;
        double deviation;
    };
    // es and EI as the tables round them to micrometres, in mm.
    for (const Case& c :
         {Case{"6e", 1.5, -0.067}, Case{"6f", 1.5, -0.047}, Case{"6g", 1.5, -0.032},
          Case{"6g", 1, -0.026}, Case{"8g", 2, -0.038}, Case{"6h", 1.5, 0}, Case{"4h", 1, 0},
          Case{"6G", 1.5, 0.032}, Case{"6H", 2, 0}, Case{"basic", 1.5, 0}}) {
        EXPECT_NEAR(FundamentalDeviation(*FindToleranceClass(c.name), c.pitch), c.deviation, 0.0015)
            << c.name << " " << c.pitch;
    }
}

struct TPublishedLimits {
    const char* Name;
    double Nominal;
    double Pitch;
    const char* Class;
    TThreadKind Kind;
    // Both bounds of the two diameters that the class bounds on both sides: a bolt's d and
    // d2, a nut's D1 and D2.
    double CrestMin, CrestMax, PitchMin, PitchMax;
};

class PublishedLimits : public testing::TestWithParam<TPublishedLimits> {};

TEST_P(PublishedLimits, FormulasAgreeWithTheTables)
{
    const TPublishedLimits& c = GetParam();
    const TThreadLimits limits =
        ThreadLimits(c.Nominal, c.Pitch, *FindToleranceClass(c.Class, c.Kind), c.Kind);
    const TRange& crest = c.Kind == TThreadKind::External ? limits.Major : limits.Minor;
    EXPECT_NEAR(crest.Min, c.CrestMin, kTableAgreement);
    EXPECT_NEAR(crest.Max, c.CrestMax, kTableAgreement);
    EXPECT_NEAR(limits.Pitch.Min, c.PitchMin, kTableAgreement);
    EXPECT_NEAR(limits.Pitch.Max, c.PitchMax, kTableAgreement);
}

constexpr TThreadKind kBolt = TThreadKind::External;
constexpr TThreadKind kNut = TThreadKind::Internal;

// ISO 965-2's limits for the classes of general use.
INSTANTIATE_TEST_SUITE_P(
    IsoTables, PublishedLimits,
    testing::Values(
        TPublishedLimits{"M6Bolt", 6, 1, "6g", kBolt, 5.794, 5.974, 5.212, 5.324},
        TPublishedLimits{"M8Bolt", 8, 1.25, "6g", kBolt, 7.760, 7.972, 7.042, 7.160},
        TPublishedLimits{"M10Bolt", 10, 1.5, "6g", kBolt, 9.732, 9.968, 8.862, 8.994},
        TPublishedLimits{"M12Bolt", 12, 1.75, "6g", kBolt, 11.701, 11.966, 10.679, 10.829},
        TPublishedLimits{"M16Bolt", 16, 2, "6g", kBolt, 15.682, 15.962, 14.503, 14.663},
        TPublishedLimits{"M6Nut", 6, 1, "6H", kNut, 4.917, 5.153, 5.350, 5.500},
        TPublishedLimits{"M8Nut", 8, 1.25, "6H", kNut, 6.647, 6.912, 7.188, 7.348},
        TPublishedLimits{"M10Nut", 10, 1.5, "6H", kNut, 8.376, 8.676, 9.026, 9.206},
        TPublishedLimits{"M12Nut", 12, 1.75, "6H", kNut, 10.106, 10.441, 10.863, 11.063},
        TPublishedLimits{"M16Nut", 16, 2, "6H", kNut, 13.835, 14.210, 14.701, 14.913}),
    [](const testing::TestParamInfo<TPublishedLimits>& info) { return info.param.Name; });

TEST(ThreadLimits, GradesWidenAndPositionsShiftTheRanges)
{
    const auto limits = [](const char* name, TThreadKind kind) {
        return ThreadLimits(10, 1.5, *FindToleranceClass(name, kind), kind);
    };
    const double width4 = limits("4h", kBolt).Pitch.Max - limits("4h", kBolt).Pitch.Min;
    const double width6 = limits("6h", kBolt).Pitch.Max - limits("6h", kBolt).Pitch.Min;
    EXPECT_NEAR(width4 / width6, 0.63, 1e-12);
    EXPECT_NEAR(limits("6h", kBolt).Pitch.Max, BasicDiameters(10, 1.5).Pitch, 1e-12);
    EXPECT_LT(limits("6e", kBolt).Pitch.Max, limits("6f", kBolt).Pitch.Max);
    EXPECT_LT(limits("6f", kBolt).Pitch.Max, limits("6g", kBolt).Pitch.Max);
    EXPECT_NEAR(limits("6G", kNut).Minor.Min - limits("6H", kNut).Minor.Min, 0.0315, 1e-12);
    const double nut7 = limits("7H", kNut).Pitch.Max - limits("7H", kNut).Pitch.Min;
    const double nut5 = limits("5H", kNut).Pitch.Max - limits("5H", kNut).Pitch.Min;
    EXPECT_NEAR(nut7 / nut5, 1.7 / 1.06, 1e-12);

    // The root flats ride with the pitch line: a bolt's H/4 under it, a nut's 3H/8 over it.
    const double h = FundamentalHeight(1.5);
    const TThreadLimits bolt = limits("8g", kBolt);
    EXPECT_NEAR(bolt.Minor.Min, bolt.Pitch.Min - 0.5 * h, 1e-12);
    EXPECT_NEAR(bolt.Minor.Max, bolt.Pitch.Max - 0.5 * h, 1e-12);
    const TThreadLimits nut = limits("6G", kNut);
    EXPECT_NEAR(nut.Major.Min, nut.Pitch.Min + 0.75 * h, 1e-12);
    EXPECT_NEAR(nut.Major.Max, nut.Pitch.Max + 0.75 * h, 1e-12);
}

TEST(ThreadLimits, BasicIsTheBasicProfile)
{
    for (TThreadKind kind : {kBolt, kNut}) {
        const TThreadLimits limits = ThreadLimits(12, 1.75, *FindToleranceClass("basic"), kind);
        const TThreadDiameters basic = BasicDiameters(12, 1.75);
        for (const auto& [range, value] :
             {std::pair{limits.Major, basic.Major}, std::pair{limits.Pitch, basic.Pitch},
              std::pair{limits.Minor, basic.Minor}}) {
            EXPECT_EQ(range.Min, value);
            EXPECT_EQ(range.Max, value);
        }
    }
}

} // namespace

// The texts a command line gives for a thread, and the thread they make for a fastener.
#include "thread/thread_options.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

#define EXPECT_THROW_MESSAGE(statement, message)                                                   \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << "no exception";                                                       \
        } catch (const EThreadOptionError& error) {                                                \
            EXPECT_STREQ(error.what(), message);                                                   \
        }                                                                                          \
    } while (false)

TFastener Fastener(const char* name, float length = 30.0f)
{
    return MakeFastener(*FindFastener(name), length);
}

TThreadOptions Iso()
{
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    return options;
}

TEST(ParseThreadOptions, ReadsWhatTheyTake)
{
    EXPECT_EQ(ParseThreadMode("plain"), TThreadMode::Plain);
    EXPECT_EQ(ParseThreadMode("iso"), TThreadMode::Iso);
    EXPECT_EQ(ParseToleranceClass("8g").Name, "8g");
    EXPECT_EQ(ParseToleranceClass("7H").Name, "7H");
    EXPECT_EQ(ParseToleranceClass("basic").Grade, 0);
    EXPECT_EQ(ParsePitch("coarse").Choice, TPitchChoice::Coarse);
    EXPECT_EQ(ParsePitch("fine").Choice, TPitchChoice::Fine);
    const TPitchRequest given = ParsePitch("1.250");
    EXPECT_EQ(given.Choice, TPitchChoice::Given);
    EXPECT_EQ(given.Given, 1.25);
    EXPECT_EQ(ParseClearance("0.2"), 0.2);
    EXPECT_EQ(ParseClearance("0"), 0.0);
    EXPECT_FALSE(std::signbit(ParseClearance("-0")));
}

TEST(ParseThreadOptions, NamesWhatIsAllowed)
{
    EXPECT_THROW_MESSAGE(ParseThreadMode("ISO"), "unknown thread 'ISO'; it takes plain or iso");
    EXPECT_THROW_MESSAGE(ParseToleranceClass("6x"),
                         "unknown tolerance class '6x'; bolts take 4h, 6e, 6f, 6g, 6h, 8g or "
                         "basic; nuts take 5H, 6G, 6H, 7H or basic");
    for (const char* pitch : {"", "1,25", "0", "-1", "1.5mm", "1e0", "inf", " 1.5", "Fine"})
        EXPECT_THROW_MESSAGE(ParsePitch(pitch),
                             ("unknown pitch '" + std::string(pitch) +
                              "'; it takes coarse, fine or a pitch in mm such as 1.25")
                                 .c_str());
    for (const char* clearance : {"", "-0.1", "0,2", "nan", "0.2 ", "+0.2"})
        EXPECT_THROW_MESSAGE(ParseClearance(clearance),
                             ("unknown clearance '" + std::string(clearance) +
                              "'; it takes a number of mm from 0 up, such as 0.2")
                                 .c_str());
}

TEST(ResolveThread, PlainAndWashersHaveNoThread)
{
    EXPECT_FALSE(ResolveThread(Fastener("M10B"), TThreadOptions{}));
    EXPECT_FALSE(ResolveThread(Fastener("M10W"), Iso()));
}

TEST(ResolveThread, DefaultsToCoarse6gBoltsAnd6HNuts)
{
    const auto bolt = ResolveThread(Fastener("M10B"), Iso());
    ASSERT_TRUE(bolt);
    EXPECT_EQ(bolt->Kind, TThreadKind::External);
    EXPECT_EQ(bolt->Class->Name, "6g");
    EXPECT_EQ(bolt->Pitch, 1.5);
    EXPECT_EQ(bolt->SegmentsPerTurn, 60);
    EXPECT_NEAR(bolt->Modelled.Pitch, (8.994 + 8.862) / 2, 0.008);
    EXPECT_EQ(ThreadReport(*bolt), "ISO thread M10x1.5 6g: d 9.852, d2 8.929, d1 8.280 mm");

    const auto nut = ResolveThread(Fastener("M10M"), Iso());
    ASSERT_TRUE(nut);
    EXPECT_EQ(nut->Kind, TThreadKind::Internal);
    EXPECT_EQ(nut->Class->Name, "6H");
    EXPECT_NEAR(nut->Modelled.Minor, (8.376 + 8.676) / 2, 0.008);
    EXPECT_EQ(ThreadReport(*nut), "ISO thread M10x1.5 6H: D 10.086, D2 9.112, D1 8.529 mm");
}

TEST(ResolveThread, EveryThreadedPartTakesTheIsoCoarsePitch)
{
    // The socket bolt's record holds 1.25 for M12, yet it must fit the M12 nut.
    for (const char* name : {"M12B", "M12I", "M12M"})
        EXPECT_EQ(ResolveThread(Fastener(name), Iso())->Pitch, 1.75) << name;
}

TEST(ResolveThread, TakesTheFineAndTheGivenPitches)
{
    struct Case {
        const char* name;
        const char* pitch;
        double expected;
    };
    for (const Case& c :
         {Case{"M8B", "fine", 1}, Case{"M10M", "fine", 1.25}, Case{"M10I", "1", 1},
          Case{"M12I", "1.25", 1.25}, Case{"M16M", "1.5", 1.5}, Case{"M6S", "1", 1}}) {
        TThreadOptions options = Iso();
        options.Pitch = ParsePitch(c.pitch);
        EXPECT_EQ(ResolveThread(Fastener(c.name), options)->Pitch, c.expected) << c.name;
    }
}

TEST(ResolveThread, RefusesWhatTheFastenerDoesNotTake)
{
    struct Case {
        const char* name;
        const char* toleranceClass;
        const char* pitch;
        double clearance;
        const char* message;
    };
    for (const Case& c : {
             Case{"M6B", "", "fine", 0, "M6 has no fine pitch; it takes 1 (coarse)"},
             Case{"M12B", "", "1.3", 0,
                  "pitch 1.3 does not suit M12; it takes 1.75 (coarse), 1.5 (fine) or 1.25"},
             Case{"M16M", "", "1", 0,
                  "pitch 1 does not suit M16; it takes 2 (coarse) or 1.5 (fine)"},
             Case{"M6M", "", "1.25", 0, "pitch 1.25 does not suit M6; it takes only 1 (coarse)"},
             Case{"M10B", "6x", "coarse", 0,
                  "unknown tolerance class '6x'; bolts take 4h, 6e, 6f, 6g, 6h, 8g or basic"},
             Case{"M10B", "6H", "coarse", 0,
                  "tolerance class '6H' is not for bolts; bolts take 4h, 6e, 6f, 6g, 6h, 8g or "
                  "basic"},
             Case{"M10M", "6g", "coarse", 0,
                  "tolerance class '6g' is not for nuts; nuts take 5H, 6G, 6H, 7H or basic"},
             Case{"M10B", "", "coarse", 0.41,
                  "clearance 0.41 mm eats the M10x1.5 thread; it takes 0 to 0.4 mm"},
             Case{"M16M", "", "fine", 0.5,
                  "clearance 0.5 mm eats the M16x1.5 thread; it takes 0 to 0.4 mm"},
         }) {
        TThreadOptions options = Iso();
        options.ToleranceClass = c.toleranceClass;
        options.Pitch = ParsePitch(c.pitch);
        options.Clearance = c.clearance;
        EXPECT_THROW_MESSAGE(ResolveThread(Fastener(c.name), options), c.message);
    }
    for (const int segments : {5, 721}) {
        TThreadOptions detail = Iso();
        detail.SegmentsPerTurn = segments;
        EXPECT_THROW_MESSAGE(ResolveThread(Fastener("M8S"), detail),
                             ("segments per turn " + std::to_string(segments) +
                              " out of range; a thread takes 6 to 720")
                                 .c_str());
    }
}

TEST(ResolveThread, ClearanceMovesTheSurfaceRadially)
{
    TThreadOptions options = Iso();
    options.ToleranceClass = "basic";
    options.Clearance = MaxClearance(1.5);
    EXPECT_EQ(options.Clearance, 0.4);
    const auto bolt = *ResolveThread(Fastener("M10B"), options);
    const TThreadDiameters basic = BasicDiameters(10, 1.5);
    EXPECT_NEAR(bolt.Modelled.Major, basic.Major - 0.8, 1e-12);
    EXPECT_NEAR(bolt.Modelled.Pitch, basic.Pitch - 0.8, 1e-12);
    EXPECT_NEAR(bolt.Modelled.Minor, basic.Minor - 0.8, 1e-12);
    EXPECT_EQ(bolt.Limits.Pitch.Min, basic.Pitch); // the class's limits stay as they are
    const auto nut = *ResolveThread(Fastener("M10M"), options);
    EXPECT_NEAR(nut.Modelled.Minor, basic.Minor + 0.8, 1e-12);
    EXPECT_EQ(ThreadReport(nut), "ISO thread M10x1.5 basic, clearance 0.4 mm: D 10.800, D2 "
                                 "9.826, D1 9.176 mm");
}

} // namespace

// TBoltObj's construction, selection and derived values.
#include "model/version.h"
#include "run/bolt_obj.h"
#include "support/temp_dir.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

TEST(BoltObj, StartsWithTheFirstRecord)
{
    TBoltObj bolt;
    EXPECT_EQ(bolt.Name, "M6B");
    EXPECT_STREQ(bolt.Dims.Name, "M6B");
    EXPECT_EQ(bolt.Dims.Length, 20.0f);
    EXPECT_FALSE(bolt.RawOutput);
    EXPECT_EQ(bolt.TypeLetter, '\0');
    EXPECT_EQ(bolt.Count(), 0u);
    EXPECT_NEAR(bolt.ChamferRise, 2.886751, 5e-7);
    EXPECT_NEAR(bolt.ChamferScale, 13.660254, 5e-6);
    EXPECT_NEAR(bolt.CornerRadius, 5.715768, 5e-7);
    EXPECT_EQ(bolt.RimRadius, 0.0f);
}

TEST(BoltObj, DerivesTheChamferAndRimValues)
{
    struct Case {
        const char* name;
        double rise, scale, corner, rim;
    };
    for (const Case& c : {Case{"M10B", 4.907477, 22.356405, 9.716805, 0},
                          Case{"M10I", 2.309401, 23.052559, 4.572614, 7}}) {
        TBoltObj bolt;
        bolt.SelectFastener(c.name, 50.0f, false);
        EXPECT_NEAR(bolt.ChamferRise, c.rise, 5e-7) << c.name;
        EXPECT_NEAR(bolt.ChamferScale, c.scale, 5e-6) << c.name;
        EXPECT_NEAR(bolt.CornerRadius, c.corner, 5e-7) << c.name;
        EXPECT_NEAR(bolt.RimRadius, c.rim, 5e-7) << c.name;
    }
}

TEST(BoltObj, SelectsTheRecordAndTheUsersLength)
{
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 50.0f, true);
    EXPECT_EQ(bolt.Dims.Diameter, 10.0f);
    EXPECT_EQ(bolt.Dims.Length, 50.0f);
    EXPECT_EQ(bolt.TypeLetter, 'B');
    EXPECT_TRUE(bolt.RawOutput);
}

TEST(BoltObj, AWasherKeepsTheHexagonValuesOfTheLastSelection)
{
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, false);
    float scale = bolt.ChamferScale, corner = bolt.CornerRadius, rim = bolt.RimRadius;
    bolt.SelectFastener("M8W", 35.0f, false);
    EXPECT_EQ(bolt.ChamferRise, 0.0f);
    EXPECT_EQ(bolt.ChamferScale, scale);
    EXPECT_EQ(bolt.CornerRadius, corner);
    EXPECT_EQ(bolt.RimRadius, rim);
}

TEST(BoltObj, AnUnknownNameKeepsThePreviousDimensions)
{
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, false);
    bolt.SelectFastener("M12S", 30.0f, false);
    EXPECT_EQ(bolt.Name, "M12S");
    EXPECT_EQ(bolt.TypeLetter, 'S');
    EXPECT_STREQ(bolt.Dims.Name, "M10B");
    EXPECT_EQ(bolt.Dims.KeyWidth, 17.0f);
    EXPECT_EQ(bolt.Dims.Length, 30.0f);

    bolt.SelectFastener("", 5.0f, false);
    EXPECT_EQ(bolt.TypeLetter, '\0');
}

TEST(SafeTan, GuardsTheRightAngle)
{
    EXPECT_EQ(TBoltObj::SafeTan(std::numbers::pi / 2), 32767.0);
    EXPECT_EQ(TBoltObj::SafeTan(-std::numbers::pi / 2), 32767.0);
    EXPECT_EQ(TBoltObj::SafeTan(0.0), 0.0);
    EXPECT_NEAR(TBoltObj::SafeTan(std::numbers::pi / 4), 1.0, 1e-15);
}

TEST(BoltObj, GenerateWritesTheOutputOfItsKindIntoTheCurrentDirectory)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    bolt.Today = [] { return std::string("24.05.1996"); };
    bolt.ProgramDirectory = SourceDir() + "data/";
    bolt.SelectFastener("M10B", 35.0f, false);
    bolt.WriteHeader();
    bolt.Insert(2, kSceneVersionLine);
    bolt.Generate();
    EXPECT_EQ(bolt.Count(), 100u);
    EXPECT_EQ(ReadFileBytes("M10B.POV"),
              ReadFileBytes(SourceDir() + "tests/formats/golden/M10B.POV"));
    EXPECT_EQ(ReadFileBytes("M10B.INC"),
              ReadFileBytes(SourceDir() + "tests/formats/golden/M10B.INC"));

    bolt.Clear();
    bolt.SelectFastener("M10M", 0.0f, true);
    bolt.WriteHeader();
    bolt.Generate();
    EXPECT_EQ(bolt.Lines(), std::vector<std::string>{"M10M"});
    EXPECT_EQ(FileNames(dir.Path()),
              (std::vector<std::string>{"M10B.INC", "M10B.POV", "M10M.RAW"}));
    EXPECT_EQ(ReadFileBytes("M10M.RAW"),
              ReadFileBytes(SourceDir() + "tests/formats/golden/M10M.RAW"));
}

// The declarations of shafts, heads, nuts and washers: their numbers and their exact spacing.
#include "generate_scene.h"
#include "run/bolt_obj.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(SceneParts, LinesCarryTheFastenersNumbers)
{
    // Line numbers count from 1 in the whole scene file (8 header lines, then 4 more).
    struct Case {
        const char* name;
        float length;
        std::size_t line;
        const char* text;
    };
    const Case cases[] = {
        // Nut: chamfer cone, hole, hexagon without a translate line, the turned cone.
        {"M10M", 0, 15, "    <0, 0, 0>, 0.0, <0, 0, 1>, 24.0885"},
        {"M10M", 0, 16, "    scale < 1.0000, 1.0000, 13.9075 >"},
        {"M10M", 0, 18, "    translate  12.9075*z"},
        {"M10M", 0, 22, "#declare Hole = object {"},
        {"M10M", 0, 26, "      Thread_Tex"},
        {"M10M", 0, 28, "    scale < 4.2500, 4.2500, 9.0000 >"},
        {"M10M", 0, 29, "    translate -0.5*z"},
        {"M10M", 0, 36, "    scale < 9.7168, 9.7168, 8.0000 >"},
        {"M10M", 0, 37, "  }"},
        {"M10M", 0, 40, "    scale < 5.0000, 4.5000, 1.0000 >"},
        {"M10M", 0, 42, "    translate < 0.0000, -8.5000, 4.0000 >"},
        {"M10M", 0, 74, "  object { HeadCone }"},
        {"M10M", 0, 76, "    HeadCone"},
        {"M10M", 0, 77, "    rotate <180.0, 0.0, 180.0>"},
        {"M10M", 0, 78, "    translate < 0.0000, 0.0000, 8.0000 >"},
        {"M10M", 0, 82, "#declare Head = difference {"},
        {"M10M", 0, 83, "  object { Head0}"},
        // Socket head.
        {"M10I", 35, 16, "    scale < 8.0000, 8.0000, 9.0000 >"},
        {"M10I", 35, 20, "    scale < 7.0000, 7.0000, 1.0000 >"},
        {"M10I", 35, 21, "    translate 9.0000*z"},
        {"M10I", 35, 23, "  torus {7.0000, 1.0000"},
        {"M10I", 35, 24, "    rotate x*90"},
        {"M10I", 35, 25, "    translate 9.0000*z"},
        {"M10I", 35, 28, "#declare HeadIn = intersection {"},
        {"M10I", 35, 31, "    scale < 4.5726, 4.5726, 5.5000 >"},
        {"M10I", 35, 32, "    translate 4.5500*z"},
        {"M10I", 35, 36, "    scale < 5.0000, 5.5000, 1.0000 >"},
        {"M10I", 35, 38, "    translate < 0.0000, -4.0000, 5.0000 >"},
        {"M10I", 35, 44, "    translate < -3.4641, -2.0000, 5.0000 >"},
        {"M10I", 35, 62, "    translate < 3.4641, 2.0000, 5.0000 >"},
        {"M10I", 35, 70, "}"},
        {"M10I", 35, 71, "#declare Head0 = difference {"},
        {"M10I", 35, 72, "  object { HeadOut}"},
        {"M10I", 35, 73, "  object { HeadIn }"},
        {"M10I", 35, 77, "  object { Head0}"},
        {"M10I", 35, 86, "    scale < 5.0000, 5.0000, 34.2500 >"},
        {"M10I", 35, 93, "  translate -35.0000*z"},
        // Slotted head and its shaft without a collar.
        {"M10S", 20, 15, "    <0, 0, 0>, 8.0000, <0, 0, 5.5349>, 7.6130"},
        {"M10S", 20, 18, "    <0, 0, 0>, <0, 0, 6.0000>, 7.1142"},
        {"M10S", 20, 20, "  torus { 7.1142, 0.5000"},
        {"M10S", 20, 22, "    translate z*5.5000 }"},
        {"M10S", 20, 26, "  object {Head0}"},
        {"M10S", 20, 28, "  < -8.1600, -1.2500, 3.5000 >,"},
        {"M10S", 20, 29, "  < 8.1600, 1.2500, 6.0100 >"},
        {"M10S", 20, 32, ""},
        {"M10S", 20, 33, ""},
        {"M10S", 20, 40, "    scale < 5.0000, 5.0000, 19.2500 >"},
        {"M10S", 20, 44, "    <0, 0, 0>, 4.2500, <0, 0, 1>, 5.0000"},
        {"M10S", 20, 47, "  translate -20.0000*z"},
        // Washers: the trailing blank of the declarations is part of the line.
        {"M10W", 0, 13, "#declare Head = "},
        {"M10W", 0, 15, "    <0, 0, 0>, <0, 0, 2.0000>, 10.5000"},
        {"M10W", 0, 17, "#declare Hole = "},
        {"M10W", 0, 19, "    <0, 0, -0.0001>, <0, 0, 2.0002>, 5.2500"},
        {"M10W", 0, 22, "#declare M10W= difference {"},
        {"M6W", 0, 15, "    <0, 0, 0>, <0, 0, 1.6000>, 6.2500"},
        {"M6W", 0, 19, "    <0, 0, -0.0001>, <0, 0, 1.6002>, 3.2000"},
        // Sizes whose core diameter is no exact binary fraction.
        {"M8B", 20, 77, "    scale < 4.0000, 4.0000, 19.3500 >"},
        {"M8B", 20, 78, "    translate 0.6500*z"},
        {"M12I", 40, 87, "    translate 0.9000*z"},
        // A threaded length of 0, and a length below the tip chamfer: written all the same.
        {"M16B", 2, 77, "    scale < 8.0000, 8.0000, 0.0000 >"},
        {"M16B", 2, 89, "  translate -2.0000*z"},
        {"M16B", 1, 77, "    scale < 8.0000, 8.0000, -1.0000 >"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = GenerateScene(c.name, c.length).Lines;
        ASSERT_GE(lines.size(), c.line) << c.name;
        EXPECT_EQ(lines[c.line - 1], c.text) << c.name << " line " << c.line;
    }
}

TEST(SceneParts, WriteShaftAndWriteWasherKeepToTheirTypes)
{
    struct Case {
        const char* name;
        std::size_t shaftLines;
        std::size_t washerLines;
    };
    for (const Case& c : {Case{"M10B", 21, 0}, Case{"M10I", 16, 0}, Case{"M10S", 16, 0},
                          Case{"M10M", 16, 0}, Case{"M10W", 16, 9}}) {
        TBoltObj bolt;
        bolt.SelectFastener(c.name, 35.0f, false);
        bolt.WriteShaft();
        EXPECT_EQ(bolt.Count(), c.shaftLines) << c.name;
        bolt.Clear();
        bolt.WriteWasher();
        EXPECT_EQ(bolt.Count(), c.washerLines) << c.name;
    }
}

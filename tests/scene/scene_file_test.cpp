// The scene file as a whole: the worked M10B file, the layout of every type, the description.
#include "generate_scene.h"
#include "run/bolt_obj.h"
#include "support/locale_switch.h"
#include "support/require.h"

#include <gtest/gtest.h>

namespace {

std::string WorkedExample()
{
    return ReadFileBytes(SourceDir() + "tests/formats/golden/M10B.POV");
}

} // namespace

TEST(SceneFile, TheWorkedM10BExampleComesOutByteForByte)
{
    const TSceneFiles scene = GenerateScene("M10B", 35.0f);
    EXPECT_EQ(scene.Scene, WorkedExample());
    // The scene text is kept for the main window.
    EXPECT_EQ(scene.Lines.size(), 100u);
}

TEST(SceneFile, BytesDoNotDependOnACommaLocale)
{
    TLocaleSwitch comma("de_DE.UTF-8");
    if (!comma.Active())
        TORVEX_SKIP("de_DE.UTF-8 is not installed");
    const TSceneFiles scene = GenerateScene("M10B", 35.0f);
    const std::string& include = scene.Include;
    EXPECT_EQ(scene.Scene, WorkedExample());
    EXPECT_NE(include.find("     scale     < 1.0000, 1.0000, 0.0438 >\r\n"), std::string::npos);
    EXPECT_NE(include.find("     rotate    < 1.3668, 1.3668, 0.0000 >\r\n"), std::string::npos);
}

TEST(SceneFile, EachTypeHasItsBlocksInOrder)
{
    // Header 8, description and include 4, the parts, composite 7, closing 2.
    struct Case {
        const char* name;
        std::size_t lines;
        std::vector<std::string> declarations;
        const char* composite;
    };
    const Case cases[] = {
        {"M10B", 8 + 4 + 58 + 21 + 7 + 2, {"HeadCone", "Head0", "Head", "Shaft"}, "= union {"},
        {"M10I",
         8 + 4 + 67 + 16 + 7 + 2,
         {"HeadOut", "HeadIn", "Head0", "Head", "Shaft"},
         "= union {"},
        {"M10S", 8 + 4 + 21 + 16 + 7 + 2, {"Head0", "Head", "Shaft"}, "= union {"},
        {"M10M", 8 + 4 + 73 + 7 + 2, {"HeadCone", "Hole", "Head0", "Head"}, "= difference {"},
        {"M10W", 8 + 4 + 9 + 7 + 2, {"Head", "Hole"}, "= difference {"},
    };
    for (const Case& c : cases) {
        const TSceneFiles scene = GenerateScene(c.name, 35.0f);
        const std::vector<std::string>& lines = scene.Lines;
        EXPECT_EQ(lines.size(), c.lines) << c.name;
        std::vector<std::string> declared;
        for (const std::string& line : lines)
            if (line.starts_with("#declare ") && !line.starts_with("#declare M10"))
                declared.push_back(line.substr(9, line.find(' ', 9) - 9));
        EXPECT_EQ(declared, c.declarations) << c.name;
        const std::string name = c.name;
        const std::size_t n = lines.size();
        EXPECT_EQ(lines[n - 9], "#declare " + name + c.composite) << c.name;
        EXPECT_EQ(lines[n - 1], "object { " + name + " }") << c.name;
        EXPECT_EQ(lines[n - 2], "") << c.name;
        EXPECT_EQ(lines[10], "#include \"" + name + ".INC\"") << c.name;
        EXPECT_TRUE(scene.Scene.ends_with("object { " + name + " }\r\n")) << c.name;
        EXPECT_TRUE(scene.Include.starts_with("// Include texture file for " + name + ".POV\r\n"))
            << c.name;
    }
}

TEST(SceneFile, DescriptionLineNamesTypeSizeAndLength)
{
    struct Case {
        const char* name;
        float length;
        const char* line;
    };
    const Case cases[] = {
        {"M10B", 35.0f, "//  Bolt M10, L=35.0"},  {"M10M", 35.0f, "//  Nut M10"},
        {"M12W", 35.0f, "//  Washer M12"},        {"M6W", 35.0f, "//  Washer M6"},
        {"M8S", 20.0f, "//  Bolt /S M8, L=20.0"}, {"M10I", 40.0f, "//  Bolt /I M10, L=40.0"},
        {"M6B", 8.0f, "//  Bolt M6, L=8.0"},      {"M10B", 12.5f, "//  Bolt M10, L=12.5"},
        {"M10B", 12.25f, "//  Bolt M10, L=12.3"}, {"M16B", 260.0f, "//  Bolt M16, L=260.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenerateScene(c.name, c.length).Lines.at(8), c.line) << c.name << " " << c.length;
}

TEST(SceneFile, SizeDigitsComeFromTheSelectedRecord)
{
    // M12S has no record: the dimensions, and with them the size, stay those of M10B.
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, false);
    bolt.SelectFastener("M12S", 30.0f, false);
    const std::vector<std::string> lines = GenerateScene(bolt.Selected()).Lines;
    EXPECT_EQ(lines.at(8), "//  Bolt /S M10, L=30.0");
    EXPECT_EQ(lines.back(), "object { M12S }");
}

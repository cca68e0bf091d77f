// The scene file as a whole: the worked M10B file, the layout of every type, saving and RAW.
#include "generate_scene.h"
#include "platform/platform.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <clocale>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale>

namespace {

std::string Fixture(const std::string& name)
{
    return ReadFileBytes(SourceDir() + "tests/scene/fixtures/" + name);
}

// Switches the C and C++ locales for the scope, or reports that the locale is missing.
class TLocaleSwitch {
public:
    explicit TLocaleSwitch(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (active_)
            previousGlobal_ = std::locale::global(std::locale(name));
    }
    ~TLocaleSwitch()
    {
        if (active_)
            std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previous_.c_str());
    }
    TLocaleSwitch(const TLocaleSwitch&) = delete;
    TLocaleSwitch& operator=(const TLocaleSwitch&) = delete;
    bool Active() const { return active_; }

private:
    std::string previous_;
    std::locale previousGlobal_;
    bool active_ = false;
};

} // namespace

TEST(SceneFile, TheWorkedM10BExampleComesOutByteForByte)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    GenerateScene(bolt, "M10B", 35.0f);
    EXPECT_EQ(ReadFileBytes("M10B.POV"), Fixture("M10B.POV"));
    // The scene text stays in memory for the main window.
    EXPECT_EQ(bolt.Count(), 100u);
}

TEST(SceneFile, BytesDoNotDependOnACommaLocale)
{
    TLocaleSwitch comma("de_DE.UTF-8");
    if (!comma.Active())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    GenerateScene(bolt, "M10B", 35.0f);
    const std::string include = ReadFileBytes("M10B.INC");
    EXPECT_EQ(ReadFileBytes("M10B.POV"), Fixture("M10B.POV"));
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
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    for (const Case& c : cases) {
        TBoltObj bolt;
        const std::vector<std::string> lines = GenerateScene(bolt, c.name, 35.0f);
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
        const std::string bytes = ReadFileBytes(name + ".POV");
        EXPECT_TRUE(bytes.ends_with("object { " + name + " }\r\n")) << c.name;
        EXPECT_TRUE(platform::FileExists(name + ".INC")) << c.name;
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
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    for (const Case& c : cases) {
        TBoltObj bolt;
        const std::vector<std::string> lines = GenerateScene(bolt, c.name, c.length);
        EXPECT_EQ(lines.at(8), c.line) << c.name << " " << c.length;
    }
    EXPECT_TRUE(platform::FileExists("M6B.POV"));
    EXPECT_TRUE(platform::FileExists("M6B.INC"));
}

TEST(SceneFile, SizeDigitsComeFromTheSelectedRecord)
{
    // M12S has no record: the dimensions, and with them the size, stay those of M10B.
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    GenerateScene(bolt, "M10B", 35.0f);
    const std::vector<std::string> lines = GenerateScene(bolt, "M12S", 30.0f);
    EXPECT_EQ(lines.at(8), "//  Bolt /S M10, L=30.0");
    EXPECT_EQ(lines.back(), "object { M12S }");
    EXPECT_TRUE(platform::FileExists("M12S.POV"));
}

TEST(SceneFile, ASecondRunReplacesTheFileWithTheLaterDate)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    GenerateScene(bolt, "M10B", 35.0f);
    const std::string firstInclude = ReadFileBytes("M10B.INC");
    bolt.Clear();
    bolt.SelectFastener("M10B", 35.0f, false);
    bolt.Today = [] { return std::string("25.05.1996"); };
    bolt.WriteHeader();
    bolt.Insert(2, "//  Torvex V1.5");
    bolt.Generate();
    const std::vector<std::string> lines = platform::ReadLinesFile("M10B.POV");
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[4], "//  25.05.1996");
    EXPECT_EQ(ReadFileBytes("M10B.INC"), firstInclude);
}

TEST(SceneFile, RawOutputWritesNeitherSceneNorInclude)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, true);
    bolt.WriteHeader();
    ASSERT_EQ(bolt.Count(), 1u);
    EXPECT_EQ(bolt[0], "M10B");
    bolt.Generate();
    EXPECT_EQ(bolt.Count(), 1u);
    EXPECT_FALSE(std::filesystem::exists("M10B.POV"));
    EXPECT_FALSE(std::filesystem::exists("M10B.INC"));
}

TEST(SceneFile, ASceneThatCannotBeSavedStopsBeforeTheInclude)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    // A directory in the way stops root as well.
    std::filesystem::create_directory("M10B.POV");
    TBoltObj bolt;
    try {
        GenerateScene(bolt, "M10B", 35.0f);
        FAIL() << "no error";
    } catch (const platform::EInOutError& error) {
        EXPECT_STREQ(error.what(), "Cannot create file M10B.POV");
    }
    EXPECT_FALSE(std::filesystem::exists("M10B.INC"));
    EXPECT_EQ(bolt.Count(), 100u);
}

TEST(SceneFile, AFullDiskIsAFailedSave)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    TBoltObj bolt;
    {
        TFileSizeLimit diskFull(100);
        EXPECT_THROW(GenerateScene(bolt, "M10W", 0.0f), platform::EInOutError);
    }
    EXPECT_FALSE(std::filesystem::exists("M10W.POV"));
    EXPECT_FALSE(std::filesystem::exists("M10W.INC"));
}

// The texture include file: the thread fit, the template's layout and every way it can fail.
#include "generate_scene.h"
#include "platform/platform.h"
#include "run/bolt_obj.h"
#include "support/expect_throw_msg.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const char* const Missing = "Texture include file is missing...";

// A template of n lines "t1" ... "tn".
std::vector<std::string> NumberedTemplate(int n)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i)
        lines.push_back("t" + std::to_string(i));
    return lines;
}

// The message of generating the fastener's scene files into the current directory.
std::string MissingMessageOf(TBoltObj& bolt, const std::string& name)
{
    try {
        bolt.SelectFastener(name, 35.0f, false);
        bolt.WriteHeader();
        bolt.Generate();
    } catch (const platform::EInOutError& error) {
        return std::string("file layer: ") + error.what();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(TextureInclude, ScaleAndTiltFitTheThread)
{
    struct Case {
        const char* name;
        float length;
        const char* scale;
        const char* rotate;
    };
    const Case cases[] = {
        {"M10B", 35, "< 1.0000, 1.0000, 0.0438 >", "< 1.3668, 1.3668, 0.0000 >"},
        {"M10I", 35, "< 1.0000, 1.0000, 0.0438 >", "< 1.3668, 1.3668, 0.0000 >"},
        {"M10M", 0, "< 1.0000, 1.0000, 0.1875 >", "< 1.6075, 1.6075, 0.0000 >"},
        {"M10S", 20, "< 1.0000, 1.0000, 0.0779 >", "< 1.3668, 1.3668, 0.0000 >"},
        {"M16B", 50, "< 1.0000, 1.0000, 0.0417 >", "< 1.1393, 1.1393, 0.0000 >"},
        // No threaded surface at all: the plain scale keeps the file valid.
        {"M16B", 2, "< 1.0000, 1.0000, 1.0000 >", "< 1.1393, 1.1393, 0.0000 >"},
        {"M16I", 2, "< 1.0000, 1.0000, 1.0000 >", "< 1.1393, 1.1393, 0.0000 >"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = SplitLines(GenerateScene(c.name, c.length).Include);
        ASSERT_GE(lines.size(), 15u) << c.name;
        EXPECT_EQ(lines[13], std::string("     scale     ") + c.scale) << c.name << " " << c.length;
        EXPECT_EQ(lines[14], std::string("     rotate    ") + c.rotate)
            << c.name << " " << c.length;
    }
}

TEST(TextureInclude, NoInfinityOrNanWhenTheThreadHasNoLength)
{
    for (const char* name : {"M16B", "M16I"}) {
        const TSceneFiles scene = GenerateScene(name, 2.0f);
        for (const std::string* bytes : {&scene.Scene, &scene.Include})
            for (const char* word : {"inf", "nan", "INF", "NAN"})
                EXPECT_EQ(bytes->find(word), std::string::npos) << name << " " << word;
    }
}

TEST(TextureInclude, KeepsTheRealTemplateAroundTheTwoThreadLines)
{
    const std::vector<std::string> base = platform::ReadLinesFile(SourceDir() + "data/TEX_.INC");
    ASSERT_GT(base.size(), 27u);
    std::vector<std::string> expected = base;
    expected[12] = "     scale     < 1.0000, 1.0000, 0.0438 >";
    expected[13] = "     rotate    < 1.3668, 1.3668, 0.0000 >";
    expected.insert(expected.begin(), "// Include texture file for M10B.POV");
    std::string bytes;
    for (const std::string& line : expected)
        bytes += line + "\r\n";
    EXPECT_EQ(GenerateScene("M10B", 35.0f).Include, bytes);

    std::vector<std::string> washer(base.begin() + 27, base.end());
    washer.insert(washer.begin(), "// Include texture file for M10W.POV");
    EXPECT_EQ(SplitLines(GenerateScene("M10W", 0.0f).Include), washer);
}

TEST(TextureInclude, ShortTemplatesWorkAsFarAsTheyReach)
{
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, false);
    std::vector<std::string> bolted = bolt.TextureIncludeLines(NumberedTemplate(14));
    ASSERT_EQ(bolted.size(), 15u);
    EXPECT_EQ(bolted[0], "// Include texture file for M10B.POV");
    EXPECT_EQ(bolted[1], "t1");
    EXPECT_EQ(bolted[12], "t12");
    EXPECT_EQ(bolted[13], "     scale     < 1.0000, 1.0000, 0.0438 >");
    EXPECT_EQ(bolted[14], "     rotate    < 1.3668, 1.3668, 0.0000 >");
    EXPECT_EQ(bolt.TextureIncludeLines(NumberedTemplate(27)).size(), 28u);

    bolt.SelectFastener("M10W", 0.0f, false);
    EXPECT_EQ(bolt.TextureIncludeLines(NumberedTemplate(27)),
              std::vector<std::string>{"// Include texture file for M10W.POV"});
    EXPECT_EQ(bolt.TextureIncludeLines(NumberedTemplate(29)),
              (std::vector<std::string>{"// Include texture file for M10W.POV", "t28", "t29"}));
    // A washer needs the template's 27 lines of its thread part.
    EXPECT_THROW_MSG(bolt.TextureIncludeLines(NumberedTemplate(14)), std::runtime_error, Missing);
}

TEST(TextureInclude, ThirteenLinesAreTooFewForEveryType)
{
    for (const char* name : {"M10B", "M10I", "M10M", "M10W", "M10S"}) {
        TBoltObj bolt;
        bolt.SelectFastener(name, 35.0f, false);
        EXPECT_THROW_MSG(bolt.TextureIncludeLines(NumberedTemplate(13)), std::runtime_error,
                         Missing);
    }
}

TEST(TextureInclude, ATemplateThatFailsLeavesNeitherFile)
{
    // Each case prepares the current directory and the program directory, then generates M10B.
    struct Case {
        const char* what;
        void (*prepare)(const std::string& programDirectory);
    };
    const Case cases[] = {
        {"no template beside the program", [](const std::string&) {}},
        {"a template only in the current directory",
         [](const std::string&) {
             std::filesystem::copy_file(SourceDir() + "data/TEX_.INC", "TEX_.INC");
         }},
        {"an unreadable template",
         [](const std::string& program) {
             std::filesystem::create_directory(program + "TEX_.INC");
         }},
        {"a template of 13 lines",
         [](const std::string& program) {
             platform::WriteLinesFile(program + "TEX_.INC", NumberedTemplate(13));
         }},
    };
    for (const Case& c : cases) {
        TTempDir work;
        TTempDir program;
        TCurrentDir inside(work.Path());
        c.prepare(program.Path());
        TBoltObj bolt;
        bolt.ProgramDirectory = program.Path();
        EXPECT_EQ(MissingMessageOf(bolt, "M10B"), Missing) << c.what;
        EXPECT_FALSE(platform::FileExists("M10B.POV")) << c.what;
        EXPECT_FALSE(platform::FileExists("M10B.INC")) << c.what;
    }
}

TEST(TextureInclude, AnIncludeFileThatCannotBeWrittenIsNamed)
{
    TTempDir work;
    TTempDir program;
    TCurrentDir inside(work.Path());
    std::filesystem::copy_file(SourceDir() + "data/TEX_.INC", program.Path() + "TEX_.INC");
    std::filesystem::create_directory("M10B.INC");
    TBoltObj bolt;
    bolt.ProgramDirectory = program.Path();
    bolt.SelectFastener("M10B", 35.0f, false);
    bolt.WriteHeader();
    EXPECT_THROW_MSG(bolt.Generate(), platform::EInOutError, "Cannot create file M10B.INC");
}

TEST(TextureInclude, AnUnknownProgramDirectoryIsNotTheCurrentOne)
{
    TTempDir work;
    TCurrentDir inside(work.Path());
    std::filesystem::copy_file(SourceDir() + "data/TEX_.INC", "TEX_.INC");
    for (const char* programDirectory : {"", "data/"}) {
        TBoltObj bolt;
        bolt.ProgramDirectory = programDirectory;
        EXPECT_EQ(MissingMessageOf(bolt, "M10B"), Missing) << '"' << programDirectory << '"';
        EXPECT_FALSE(platform::FileExists("M10B.INC"));
    }
}

TEST(TextureTemplate, KeepsTheLayoutTheWriterReliesOn)
{
    const std::string bytes = ReadFileBytes(SourceDir() + "data/TEX_.INC");
    ASSERT_TRUE(bytes.ends_with("\r\n"));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        ASSERT_LT(byte, 128u) << "at byte " << i;
        const bool lineEndPair = (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ||
                                 (byte == '\n' && i > 0 && bytes[i - 1] == '\r');
        ASSERT_TRUE((byte != '\r' && byte != '\n') || lineEndPair) << "at byte " << i;
    }
    const std::vector<std::string> lines = platform::ReadLinesFile(SourceDir() + "data/TEX_.INC");
    ASSERT_GT(lines.size(), 27u);
    EXPECT_EQ(lines[12].find_first_not_of(' '), lines[12].find("scale ")) << lines[12];
    EXPECT_EQ(lines[13].find_first_not_of(' '), lines[13].find("rotate ")) << lines[13];
    std::vector<std::size_t> threadDeclarations;
    std::vector<std::size_t> chromeDeclarations;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("#declare Thread_Tex"))
            threadDeclarations.push_back(i + 1);
        if (lines[i].starts_with("#declare Chrome_Tex"))
            chromeDeclarations.push_back(i + 1);
        // A washer's include file keeps only the lines after 27, where Thread_Tex is unknown.
        if (i >= 27) {
            EXPECT_EQ(lines[i].find("Thread_Tex"), std::string::npos) << "line " << i + 1;
        }
    }
    ASSERT_EQ(threadDeclarations.size(), 1u);
    EXPECT_LT(threadDeclarations[0], 13u);
    ASSERT_EQ(chromeDeclarations.size(), 1u);
    EXPECT_GT(chromeDeclarations[0], 27u);
}

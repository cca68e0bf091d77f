// Whole-file writing and template reading, including the failures a user must see.
#include "platform/platform.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(Files, WritesLinesWithCrLf)
{
    TTempDir dir;
    platform::WriteLinesFile(dir.File("a.txt"), {"one", "", "three"});
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "one\r\n\r\nthree\r\n");
    platform::WriteLinesFile(dir.File("a.txt"), {"new"});
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "new\r\n");
}

TEST(Files, ACreateFailureNamesTheFile)
{
    TTempDir dir;
    // A directory in the way stops root as well as anybody else.
    std::filesystem::create_directory(dir.File("M10B.POV"));
    try {
        platform::WriteFileBytes(dir.File("M10B.POV"), "x");
        FAIL() << "no error";
    } catch (const platform::EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot create file " + dir.File("M10B.POV"));
    }
}

TEST(Files, AFullDiskLeavesNoShortFile)
{
    TTempDir dir;
    std::filesystem::create_symlink("/dev/full", dir.File("full.RAW"));
    EXPECT_THROW(platform::WriteFileBytes(dir.File("full.RAW"), "bytes"), platform::EInOutError);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir.File("full.RAW"))));
}

TEST(Files, AFileSizeLimitIsAFailedWrite)
{
    TTempDir dir;
    bool threw = false;
    {
        TFileSizeLimit diskFull(1000);
        try {
            platform::WriteFileBytes(dir.File("big.POV"), std::string(5000, 'x'));
        } catch (const platform::EInOutError& error) {
            threw = true;
            EXPECT_EQ(std::string(error.what()), "Cannot create file " + dir.File("big.POV"));
        }
    }
    EXPECT_TRUE(threw);
    EXPECT_FALSE(std::filesystem::exists(dir.File("big.POV")));
}

TEST(Files, ReadsLinesAsTheTemplateReaderMust)
{
    TTempDir dir;
    std::string longLine(300, 'a');
    WriteFileText(dir.File("t.inc"), "crlf\r\nlf\ncr\r" + longLine + "\nlast");
    auto lines = platform::ReadLinesFile(dir.File("t.inc"));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "crlf");
    EXPECT_EQ(lines[1], "lf");
    EXPECT_EQ(lines[2], "cr");
    EXPECT_EQ(lines[3], std::string(255, 'a'));
    EXPECT_EQ(lines[4], "last");

    WriteFileText(dir.File("z.inc"), std::string("one\r\ntwo\x1a\r\nthree\r\n"));
    EXPECT_EQ(platform::ReadLinesFile(dir.File("z.inc")), (std::vector<std::string>{"one", "two"}));
    WriteFileText(dir.File("n.inc"), std::string("one\n\0two\n", 9));
    EXPECT_EQ(platform::ReadLinesFile(dir.File("n.inc")), (std::vector<std::string>{"one"}));
    EXPECT_THROW(platform::ReadLinesFile(dir.File("missing.inc")), platform::EInOutError);
}

TEST(Files, OnlyRegularFilesAreRead)
{
    TTempDir dir;
    // A pipe nobody writes to would block the reader for ever; /dev/zero would never end.
    ASSERT_EQ(::mkfifo(dir.File("TEX_.INC").c_str(), 0600), 0);
    EXPECT_THROW(platform::ReadLinesFile(dir.File("TEX_.INC")), platform::EInOutError);
    EXPECT_THROW(platform::ReadLinesFile("/dev/zero"), platform::EInOutError);
}

TEST(Files, ANameWithANulNamesNoFile)
{
    TTempDir dir;
    WriteFileText(dir.File("pov2mdl.exe"), "");
    EXPECT_TRUE(platform::FileExists(dir.File("pov2mdl.exe")));
    EXPECT_FALSE(platform::FileExists(dir.File("pov2mdl.exe") + std::string(1, '\0') + "/"));
}

TEST(Files, ProgramDirectoryIsTheExecutablesFolder)
{
    std::string dir = platform::ProgramDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back(), '/');
    EXPECT_TRUE(platform::FileExists(dir + "TEX_.INC"));
    EXPECT_EQ(platform::DirectoryPart("/a/b/c.exe"), "/a/b/");
    EXPECT_EQ(platform::DirectoryPart("c.exe"), "");
}

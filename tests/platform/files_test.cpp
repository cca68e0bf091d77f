// Whole-file writing and reading: CR LF lines, the template reader, and failures that say why.
#include "platform/platform.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(Files, WritesLinesWithCrLf)
{
    TTempDir dir;
    platform::WriteLinesFile(dir.File("a.txt"), {"one", "", "three"});
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "one\r\n\r\nthree\r\n");
    platform::WriteLinesFile(dir.File("a.txt"), {"new"});
    EXPECT_EQ(ReadFileBytes(dir.File("a.txt")), "new\r\n");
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

struct TFailure {
    const char* Name;
    std::function<void()> Act;
    std::string Message;
    const char* Reason;
};

void ExpectFailure(const TFailure& c)
{
    try {
        c.Act();
        ADD_FAILURE() << c.Name << ": no error";
    } catch (const platform::EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), c.Message) << c.Name;
        EXPECT_EQ(error.Message(), c.Message) << c.Name;
        EXPECT_EQ(error.Reason(), c.Reason) << c.Name;
        EXPECT_EQ(platform::ReasonOf(error), c.Reason) << c.Name;
    }
}

TEST(FileFailures, NameTheFileAndGiveTheSystemsReason)
{
    TTempDir dir;
    // A directory in the way stops root as well as anybody else.
    fs::create_directory(dir.File("M10B.POV"));
    ASSERT_EQ(::mkfifo(dir.File("fifo.inc").c_str(), 0600), 0);
    const std::string missing = dir.File("nowhere/");
    const TFailure cases[] = {
        {"DirectoryInTheWay", [&] { platform::WriteFileBytes(dir.File("M10B.POV"), "x"); },
         "Cannot create file " + dir.File("M10B.POV"), "Is a directory"},
        {"DirectoryInTheWayOfAnOutput",
         [&] {
             platform::WriteOutputFiles(dir.Path(), {{"M10B.POV", "p"}, {"M10B.INC", "i"}});
         },
         "Cannot create file " + dir.File("M10B.POV"), "Is a directory"},
        {"MissingFolder",
         [&] {
             platform::WriteOutputFiles(missing, {{"M10B.RAW", "r"}});
         },
         "Cannot create file " + missing + "M10B.RAW", "No such file or directory"},
        {"ControlCharactersInTheName",
         [&] { platform::WriteFileBytes(missing + "\x1b[2J\a.RAW", "r"); },
         "Cannot create file " + missing + "\\x1b[2J\\x07.RAW", "No such file or directory"},
        {"MissingTemplate", [&] { platform::ReadLinesFile(dir.File("TEX_.INC")); },
         "Cannot read file " + dir.File("TEX_.INC"), "No such file or directory"},
        // A pipe nobody writes to would block the reader for ever; /dev/zero would never end.
        {"PipeAsTemplate", [&] { platform::ReadLinesFile(dir.File("fifo.inc")); },
         "Cannot read file " + dir.File("fifo.inc"), "Not a regular file"},
        {"DeviceAsTemplate", [&] { platform::ReadLinesFile("/dev/zero"); },
         "Cannot read file /dev/zero", "Not a regular file"},
        {"DirectoryAsTemplate", [&] { platform::ReadLinesFile(dir.File("M10B.POV")); },
         "Cannot read file " + dir.File("M10B.POV"), "Is a directory"},
        {"SizeOfAMissingFile", [&] { platform::FileSize(dir.File("M10B.RAW")); },
         "Cannot read file " + dir.File("M10B.RAW"), "No such file or directory"},
    };
    for (const TFailure& c : cases)
        ExpectFailure(c);
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"M10B.POV", "fifo.inc"}));
}

TEST(FileFailures, AFullDiskSaysSo)
{
    TTempDir dir;
    // RLIMIT_FSIZE stops root too; /dev/full behind a link no longer would, since a link at
    // an output name is replaced, not written through.
    TFileSizeLimit diskFull(1000);
    ExpectFailure({"FileSizeLimit",
                   [&] { platform::WriteFileBytes(dir.File("big.POV"), std::string(5000, 'x')); },
                   "Cannot create file " + dir.File("big.POV"), "File too large"});
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{});
}

TEST(FileFailures, MissingPermissionSaysSo)
{
    if (PermissionsAreIgnored())
        GTEST_SKIP() << "running as root: permissions stop nothing";
    TTempDir dir;
    std::string locked = MadeDirectory(dir.File("locked/"));
    WriteFileText(locked + "M10B.RAW", "old");
    ASSERT_EQ(::chmod(locked.c_str(), 0555), 0);
    ExpectFailure({"ReadOnlyFolder", [&] { platform::WriteFileBytes(locked + "M10B.RAW", "new"); },
                   "Cannot create file " + locked + "M10B.RAW", "Permission denied"});
    EXPECT_EQ(ReadFileBytes(locked + "M10B.RAW"), "old");
}

} // namespace

// TORVEX.INI: reading odd files, writes that keep everything else, failed writes, its place.
#include "platform/platform.h"
#include "platform/settings_file.h"
#include "support/file_size_limit.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using platform::TIniFile;

const std::string kDefault = "Not Installed";

struct TReadCase {
    const char* Name;
    std::optional<std::string> File; // nullopt: no file at all
    const char* Section;
    const char* Key;
    std::string Expected;
};

// A text with NULs in it, whole.
template <std::size_t N> std::string Bytes(const char (&text)[N])
{
    return std::string(text, N - 1);
}

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

std::string Garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

const TReadCase kReadCases[] = {
    {"NoFile", std::nullopt, "Path", "POV2MDLPath", kDefault},
    {"EmptyFile", "", "Path", "POV2MDLPath", kDefault},
    {"BinaryGarbage", Bytes("\0\xff[\x01=\n==\r\r\n]]=]\n[\n=\x1a"), "Path", "POV2MDLPath",
     kDefault},
    {"LineFeeds", "[Path]\nPOV2MDLPath=/opt/pov/\n", "Path", "POV2MDLPath", "/opt/pov/"},
    {"CrLf", "[Path]\r\nPOV2MDLPath=/opt/pov/\r\n", "Path", "POV2MDLPath", "/opt/pov/"},
    {"NoFinalLineEnd", "[Path]\r\nPOV2MDLPath=/opt/pov/", "Path", "POV2MDLPath", "/opt/pov/"},
    {"SectionCaseIgnored", "[pAtH]\nPOV2MDLPath=/a/\n", "PATH", "POV2MDLPath", "/a/"},
    {"KeyCaseIgnored", "[Path]\npov2mdlpath=/a/\n", "Path", "POV2MDLPATH", "/a/"},
    {"BlanksAroundNamesAndValue", "  [ Path ]  \r\n\t POV2MDLPath =  /opt/x/ \t\r\n", "Path",
     "POV2MDLPath", "/opt/x/"},
    {"ValueCaseKept", "[Translate]\nRAWto=lwo\n", "Translate", "RAWto", "lwo"},
    {"EmptyValueIsNoDefault", "[Path]\nPOV2MDLPath=\n", "Path", "POV2MDLPath", ""},
    {"FirstOfDuplicateKeys", "[Path]\nPOV2MDLPath=/first/\nPOV2MDLPath=/second/\n", "Path",
     "POV2MDLPath", "/first/"},
    {"OnlyTheFirstOfDuplicateSections", "[Path]\nOther=1\n[Path]\nPOV2MDLPath=/second/\n", "Path",
     "POV2MDLPath", kDefault},
    {"KeyOfAnotherSection", "[Type]\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", kDefault},
    {"KeyBeforeAnySection", "POV2MDLPath=/a/\n[Path]\n", "Path", "POV2MDLPath", kDefault},
    {"LinesWithoutEquals", "[Path]\nPOV2MDLPath\nPOV2MDLPath /b/\nPOV2MDLPath=/a/\n", "Path",
     "POV2MDLPath", "/a/"},
    {"CommentLine", "[Path]\n; POV2MDLPath=/old/\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", "/a/"},
    {"UnclosedSectionLine", "[Path\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", kDefault},
    {"EqualsInValue", "[Path]\nPOV2MDLPath=/a=b/\n", "Path", "POV2MDLPath", "/a=b/"},
    {"ValueCutAt255", "[Path]\nPOV2MDLPath=" + Repeat('x', 300) + "\n", "Path", "POV2MDLPath",
     Repeat('x', 255)},
    {"HugeFile", Garbage(3 << 20) + "\n[Path]\n" + Repeat('k', 1 << 20) + "=v\nPOV2MDLPath=/end/\n",
     "Path", "POV2MDLPath", "/end/"},
};

class SettingsRead : public testing::TestWithParam<TReadCase> {};

TEST_P(SettingsRead, GivesTheValueOrTheDefault)
{
    const TReadCase& c = GetParam();
    TTempDir dir;
    if (c.File)
        WriteFileText(dir.File("TORVEX.INI"), *c.File);
    TIniFile ini(dir.File("TORVEX.INI"));
    EXPECT_EQ(ini.ReadString(c.Section, c.Key, kDefault), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SettingsReadFailure, ADirectoryOrAPipeInPlaceOfTheFileGivesTheDefault)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("TORVEX.INI"));
    EXPECT_EQ(TIniFile(dir.File("TORVEX.INI")).ReadString("Path", "POV2MDLPath", kDefault),
              kDefault);
    // A pipe nobody writes to must not hang the program.
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(TIniFile(dir.File("fifo.ini")).ReadString("Path", "POV2MDLPath", kDefault), kDefault);
}

struct TWriteCase {
    const char* Name;
    std::optional<std::string> Before;
    const char* Section;
    const char* Key;
    const char* Value;
    std::string After;
};

const TWriteCase kWriteCases[] = {
    {"NewFileWithCrLf", std::nullopt, "PATH", "POV2MDLPath", "Not Installed",
     "[PATH]\r\nPOV2MDLPath=Not Installed\r\n"},
    {"EmptyFile", "", "Type", "POV", "1", "[Type]\r\nPOV=1\r\n"},
    {"ReplacesAndKeepsEverythingElse",
     "; my converters\n\n[Path]\nPOV2MDLPath=/old/\n3DTO3DPath=/d/\n\n[Type]\nPOV=1\n", "PATH",
     "POV2MDLPath", "Not Installed",
     "; my converters\n\n[Path]\nPOV2MDLPath=Not Installed\n3DTO3DPath=/d/\n\n[Type]\nPOV=1\n"},
    {"KeepsTheSpellingAroundTheValue", "[path]\r\n  pov2mdlpath = /old/  \r\n", "PATH",
     "POV2MDLPath", "/new/", "[path]\r\n  pov2mdlpath = /new/\r\n"},
    {"NewKeyAfterTheSectionsLastLine", "[Path]\r\nA=1\r\n; note\r\n\r\n[Type]\r\nPOV=1\r\n", "Path",
     "3DTO3DPath", "/c/", "[Path]\r\nA=1\r\n; note\r\n3DTO3DPath=/c/\r\n\r\n[Type]\r\nPOV=1\r\n"},
    {"NewKeyInAnEmptySection", "[Path]\n[Type]\nPOV=1\n", "Path", "A", "1",
     "[Path]\nA=1\n[Type]\nPOV=1\n"},
    {"NewSectionAfterABlankLine", "[Path]\nA=1\n", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NewSectionAfterAnExistingBlankLine", "[Path]\nA=1\n\n", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NoFinalLineEndNewKey", "[Path]\nA=1", "Path", "B", "2", "[Path]\nA=1\nB=2\n"},
    {"NoFinalLineEndNewSection", "[Path]\nA=1", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NoFinalLineEndReplaced", "[Path]\nA=1", "Path", "A", "2", "[Path]\nA=2"},
    {"OnlyTheFirstDuplicateKey", "[Path]\nK=1\nK=2\n", "Path", "K", "new", "[Path]\nK=new\nK=2\n"},
    {"SectionKeepsItsFirstCase", "[Path]\r\nA=1\r\n", "PATH", "B", "2", "[Path]\r\nA=1\r\nB=2\r\n"},
    {"GarbageKeptByteForByte", Bytes("\0\xff junk\r\n=\n[Path]\n"), "Path", "K", "v",
     Bytes("\0\xff junk\r\n=\n[Path]\nK=v\r\n")},
    {"LineBreakInAValue", "", "Path", "K", "a\r\nb", "[Path]\r\nK=a  b\r\n"},
};

class SettingsWrite : public testing::TestWithParam<TWriteCase> {};

TEST_P(SettingsWrite, ChangesOnlyTheOneValue)
{
    const TWriteCase& c = GetParam();
    TTempDir dir;
    if (c.Before)
        WriteFileText(dir.File("TORVEX.INI"), *c.Before);
    TIniFile ini(dir.File("TORVEX.INI"));
    ini.WriteString(c.Section, c.Key, c.Value);
    EXPECT_EQ(ReadFileBytes(dir.File("TORVEX.INI")), c.After);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsWrite, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(SettingsFile, WhatTheRunWritesTheDialogReadsAndTheOtherWayRound)
{
    TTempDir dir;
    TIniFile ini(dir.File("TORVEX.INI"));
    ini.WriteString("PATH", "POV2MDLPath", "/opt/pov2mdl/");
    ini.WriteString("Path", "3DTO3DPath", "/opt/3dto3d/");
    EXPECT_EQ(ini.ReadString("Path", "POV2MDLPath", kDefault), "/opt/pov2mdl/");
    EXPECT_EQ(ini.ReadString("PATH", "3DTO3DPath", kDefault), "/opt/3dto3d/");
    ini.WriteString("Type", "POV", "0");
    EXPECT_EQ(ReadFileBytes(ini.FileName()),
              "[PATH]\r\nPOV2MDLPath=/opt/pov2mdl/\r\n3DTO3DPath=/opt/3dto3d/\r\n\r\n"
              "[Type]\r\nPOV=0\r\n");
}

TEST(SettingsFile, MakesItsFolderAndLeavesNoTemporaryFile)
{
    TTempDir dir;
    std::string path = dir.File("config/torvex/TORVEX.INI");
    TIniFile(path).WriteString("Type", "POV", "1");
    EXPECT_EQ(ReadFileBytes(path), "[Type]\r\nPOV=1\r\n");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("config/torvex")))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"TORVEX.INI"});
}

TEST(SettingsFile, KeepsTheFilesPermissions)
{
    TTempDir dir;
    WriteFileText(dir.File("TORVEX.INI"), "[Type]\nPOV=1\n");
    ::chmod(dir.File("TORVEX.INI").c_str(), 0600);
    TIniFile(dir.File("TORVEX.INI")).WriteString("Type", "POV", "0");
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("TORVEX.INI").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SettingsFile, ALinkedFileStaysALink)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("dotfiles"));
    WriteFileText(dir.File("dotfiles/TORVEX.INI"), "[Type]\r\nPOV=1\r\n");
    std::filesystem::create_directory(dir.File("torvex"));
    std::filesystem::create_symlink(dir.File("dotfiles/TORVEX.INI"), dir.File("torvex/TORVEX.INI"));

    TIniFile(dir.File("torvex/TORVEX.INI")).WriteString("Type", "POV", "0");

    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("torvex/TORVEX.INI")));
    EXPECT_EQ(ReadFileBytes(dir.File("dotfiles/TORVEX.INI")), "[Type]\r\nPOV=0\r\n");
    EXPECT_EQ(FileNames(dir.File("dotfiles")), std::vector<std::string>{"TORVEX.INI"});
}

void ExpectUnableToWrite(const std::string& path)
{
    try {
        TIniFile(path).WriteString("PATH", "POV2MDLPath", "Not Installed");
        FAIL() << "no error";
    } catch (const platform::EInOutError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
    }
}

TEST(SettingsWriteFailure, ADirectoryInPlaceOfTheFile)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("TORVEX.INI"));
    ExpectUnableToWrite(dir.File("TORVEX.INI"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("TORVEX.INI")));
}

TEST(SettingsWriteFailure, AFileInPlaceOfTheFolder)
{
    TTempDir dir;
    WriteFileText(dir.File("torvex"), "not a folder");
    ExpectUnableToWrite(dir.File("torvex/TORVEX.INI"));
    EXPECT_EQ(ReadFileBytes(dir.File("torvex")), "not a folder");
}

TEST(SettingsWriteFailure, AFailedWriteLeavesTheFileAsItWas)
{
    TTempDir dir;
    std::string before = "[Path]\r\nPOV2MDLPath=/opt/pov/\r\n; " + Repeat('c', 3000) + "\r\n";
    WriteFileText(dir.File("TORVEX.INI"), before);

    {
        TFileSizeLimit diskFull(1000);
        ExpectUnableToWrite(dir.File("TORVEX.INI"));
    }

    EXPECT_EQ(ReadFileBytes(dir.File("TORVEX.INI")), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(SettingsPath, FollowsTheConfigurationHome)
{
    struct Case {
        const char* ConfigHome;
        std::string Expected;
    };
    TScopedEnvironment home("HOME", "/home/tester");
    for (const Case& c : {Case{"/xdg/config", "/xdg/config/torvex/TORVEX.INI"},
                          Case{"/xdg/config/", "/xdg/config/torvex/TORVEX.INI"},
                          Case{nullptr, "/home/tester/.config/torvex/TORVEX.INI"},
                          Case{"", "/home/tester/.config/torvex/TORVEX.INI"},
                          Case{"relative/config", "/home/tester/.config/torvex/TORVEX.INI"}}) {
        TScopedEnvironment configHome("XDG_CONFIG_HOME", c.ConfigHome);
        EXPECT_EQ(platform::DefaultSettingsPath(), c.Expected)
            << (c.ConfigHome ? c.ConfigHome : "(unset)");
    }
}

} // namespace

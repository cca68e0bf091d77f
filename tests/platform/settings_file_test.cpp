// TORVEX.INI on disk: odd files, writes that change nothing, concurrent writers, failures.
#include "child_process.h"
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
#include <unistd.h>

namespace {

using platform::TIniFile;

// Checks the settings file on disk through TIniFile, which reads with a default and writes one
// value at a time. Reading never fails in these tests: a missing file, a directory or a pipe gives
// the default. Writing does report failures, with a message naming the path and a separate reason,
// and must then leave what was there. Other tests cover several processes writing at once, links
// and permissions. The last ones check how the default path follows from the environment or the
// password file.
const std::string kDefault = "Not Installed";

using TNames = std::vector<std::string>;

// Tells whether a file was touched at all: replacing it by a new file changes the inode, writing
// into it changes the time.
struct TFileId {
    ino_t Inode;
    timespec Modified;
};

TFileId IdOf(const std::string& path)
{
    struct stat info {};
    // EXPECT, not ASSERT: the fatal form returns without a value, which doesn't compile in a
    // function that returns one. After a failure the zeroed struct gives an id of zeros.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim};
}

// Field by field, because timespec is a C struct without operator==.
void ExpectSameFile(const TFileId& a, const TFileId& b)
{
    EXPECT_EQ(a.Inode, b.Inode);
    EXPECT_EQ(a.Modified.tv_sec, b.Modified.tv_sec);
    EXPECT_EQ(a.Modified.tv_nsec, b.Modified.tv_nsec);
}

TEST(SettingsFile, AMissingFileReadsAsTheDefaults)
{
    TTempDir dir;
    EXPECT_EQ(TIniFile(dir.File("TORVEX.INI")).ReadString("Path", "POV2MDLPath", kDefault),
              kDefault);
    WriteFileText(dir.File("TORVEX.INI"), "[Path]\nPOV2MDLPath=/opt/pov/\n");
    // The section and key are spelled differently from the file on purpose: names are matched
    // without regard to case.
    EXPECT_EQ(TIniFile(dir.File("TORVEX.INI")).ReadString("path", "pov2mdlpath", kDefault),
              "/opt/pov/");
}

// One read for several values: what WriteString would leave alone, the snapshot says it holds.
TEST(SettingsFile, ASnapshotReadsTheFileOnceAndKnowsWhatItHolds)
{
    TTempDir dir;
    const std::string path = dir.File("TORVEX.INI");
    WriteFileText(path, "[Path]\r\nPOV2MDLPath=Not Installed\r\n3DTO3DPath = Not Installed\r\n");
    const platform::TIniSnapshot stored = TIniFile(path).Snapshot();
    // Changes the file behind the snapshot, which must go on answering from the text it has read.
    WriteFileText(path, "[Path]\r\nPOV2MDLPath=/opt/pov/\r\n");
    EXPECT_EQ(stored.ReadString("path", "pov2mdlpath", "?"), "Not Installed");
    EXPECT_EQ(stored.ReadString("Path", "Missing", "?"), "?");

    struct Case {
        const char* Key;
        const char* Value;
        bool Holds;
    };
    // Case is ignored in the key but counts in the value, so "not installed" is a different value.
    // A missing key holds nothing, not even the text that would serve as its default.
    for (const Case& c :
         {Case{"POV2MDLPath", "Not Installed", true}, Case{"pov2mdlpath", "Not Installed", true},
          Case{"POV2MDLPath", "not installed", false},
          // The spelling round "=" is kept on a rewrite: nothing to change.
          Case{"3DTO3DPath", "Not Installed", true}, Case{"3DTO3DPath", "/opt/3d/", false},
          Case{"Missing", "Not Installed", false}})
        EXPECT_EQ(stored.Holds("Path", c.Key, c.Value), c.Holds) << c.Key << "=" << c.Value;

    // A missing file and a directory both give a snapshot without values, not an error.
    for (const std::string& unreadable : {dir.File("none.ini"), MadeDirectory(dir.File("d/"))})
        EXPECT_EQ(TIniFile(unreadable).Snapshot().ReadString("Path", "POV2MDLPath", "?"), "?");
}

TEST(SettingsFile, AValueItHoldsAlreadyIsNotWrittenAgain)
{
    TTempDir dir;
    std::string folder = MadeDirectory(dir.File("torvex/"));
    TIniFile ini(folder + "TORVEX.INI");
    ini.WriteString("PATH", "POV2MDLPath", "Not Installed");
    ini.WriteString("PATH", "3DTO3DPath", "/opt/3d/");
    const std::string before = ReadFileBytes(ini.FileName());
    // Taken after both writes, so anything that differs later comes from the two repeated ones.
    const TFileId id = IdOf(ini.FileName());
    const TNames names = FileNames(folder);

    // In a read-only folder too: a write that changes nothing needs no permission (as root the
    // folder's mode stops nothing, and the check above is what counts).
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Repeats the stored values with other spellings of the names. Neither the value nor the
    // spelling in the file may change.
    ini.WriteString("Path", "pov2mdlpath", "Not Installed");
    ini.WriteString("path", "3DTO3DPath", "/opt/3d/");
    // Gives write permission back, without which the folder's contents could not be removed
    // afterwards.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);

    EXPECT_EQ(ReadFileBytes(ini.FileName()), before);
    ExpectSameFile(IdOf(ini.FileName()), id);
    EXPECT_EQ(FileNames(folder), names);
}

TEST(SettingsFile, ADirectoryOrAPipeInPlaceOfTheFileReadsAsDefaultsAndIsNeverReplaced)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("TORVEX.INI"));
    // A pipe nobody writes to must not hang the program.
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    struct Case {
        std::string Path;
        const char* Reason;
    };
    for (const Case& c : {Case{dir.File("TORVEX.INI"), "Is a directory"},
                          Case{dir.File("fifo.ini"), "Not a regular file"}}) {
        TIniFile ini(c.Path);
        // Opening a pipe for reading normally blocks until someone writes to it, so this call also
        // shows that the read returns.
        EXPECT_EQ(ini.ReadString("Path", "POV2MDLPath", kDefault), kDefault);
        try {
            ini.WriteString("PATH", "POV2MDLPath", "Not Installed");
            ADD_FAILURE() << c.Path << ": no error";
        } catch (const platform::EInOutError& error) {
            EXPECT_EQ(error.Message(), "Unable to write to " + c.Path);
            EXPECT_EQ(error.Reason(), c.Reason);
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("TORVEX.INI")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir.File("fifo.ini")));
    // No lock file and no temporary one either: the refusal leaves nothing behind.
    EXPECT_EQ(FileNames(dir.Path()), (TNames{"TORVEX.INI", "fifo.ini"}));
}

TEST(SettingsFile, TwoWritersOfDifferentKeysAtOnceLoseNoChange)
{
    constexpr int kRounds = 150;
    TTempDir dir;
    const std::string path = dir.File("torvex/TORVEX.INI");
    // Both keys start at "0", the value that round 1 expects to find.
    TIniFile(path).WriteString("Path", "Writer0", "0");
    TIniFile(path).WriteString("Path", "Writer1", "0");
    // Only writer i writes its key: whenever it finds another value there than its last one,
    // the other writer has put back an old file.
    std::vector<TChildEnd> ends = RunChildren(2, [&](int writer) {
        TIniFile ini(path);
        const std::string key = "Writer" + std::to_string(writer);
        int lost = 0;
        for (int round = 1; round <= kRounds; ++round) {
            // In round 5, for example, the key must still be "4". A "3" would mean that the other
            // process read the file before round 4 was written and saved its old copy afterwards.
            if (ini.ReadString("Path", key, "") != std::to_string(round - 1))
                ++lost;
            ini.WriteString("Path", key, std::to_string(round));
        }
        return lost == 0 ? 0 : 1;
    });
    EXPECT_EQ(ends, std::vector<TChildEnd>(2, TChildEnd{0}));
    TIniFile ini(path);
    // The check inside the loop comes before each write, so the last write of each process is
    // checked only here.
    EXPECT_EQ(ini.ReadString("Path", "Writer0", ""), std::to_string(kRounds));
    EXPECT_EQ(ini.ReadString("Path", "Writer1", ""), std::to_string(kRounds));
    // The lock file stays after use; a leftover temporary file would show up as a third name.
    EXPECT_EQ(FileNames(dir.File("torvex")), (TNames{".TORVEX.INI.lock", "TORVEX.INI"}));
}

TEST(SettingsFile, WhatTheRunWritesTheDialogReadsAndTheOtherWayRound)
{
    TTempDir dir;
    TIniFile ini(dir.File("TORVEX.INI"));
    ini.WriteString("PATH", "POV2MDLPath", "/opt/pov2mdl/");
    // "Path" finds the section that was created as "PATH", so there is one section and it keeps
    // its first spelling.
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
    // Neither config nor torvex exists yet; the write has to make both levels.
    TIniFile(path).WriteString("Type", "POV", "1");
    EXPECT_EQ(ReadFileBytes(path), "[Type]\r\nPOV=1\r\n");
    // Beside it only the lock file, which stays for the next writer.
    EXPECT_EQ(FileNames(dir.File("config/torvex")), (TNames{".TORVEX.INI.lock", "TORVEX.INI"}));
}

TEST(SettingsFile, KeepsTheFilesPermissions)
{
    TTempDir dir;
    WriteFileText(dir.File("TORVEX.INI"), "[Type]\nPOV=1\n");
    ::chmod(dir.File("TORVEX.INI").c_str(), 0600);
    // A changed value, so the file really is rewritten. A new file under the common umask of 022
    // would come out as 0644 and open private settings to others.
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

    // Unlike an output file, whose link is replaced, the settings file is written through the
    // link.
    TIniFile(dir.File("torvex/TORVEX.INI")).WriteString("Type", "POV", "0");

    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("torvex/TORVEX.INI")));
    EXPECT_EQ(ReadFileBytes(dir.File("dotfiles/TORVEX.INI")), "[Type]\r\nPOV=0\r\n");
    // Neither a temporary file nor the lock file is left beside the link's target.
    EXPECT_EQ(FileNames(dir.File("dotfiles")), std::vector<std::string>{"TORVEX.INI"});
}

// The caller has to set up the obstacle first and check afterwards that nothing was changed. FAIL
// leaves just this helper, so the calling test goes on to those checks.
void ExpectUnableToWrite(const std::string& path, const std::string& reason)
{
    try {
        TIniFile(path).WriteString("PATH", "POV2MDLPath", "Not Installed");
        FAIL() << "no error";
    } catch (const platform::EInOutError& error) {
        // what() holds the message alone; the system's reason has to be asked for separately.
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
        EXPECT_EQ(error.Reason(), reason);
    }
}

TEST(SettingsWriteFailure, AFileInPlaceOfTheFolder)
{
    TTempDir dir;
    WriteFileText(dir.File("torvex"), "not a folder");
    // The folder can't be made because a plain file has its name, and that file must survive.
    ExpectUnableToWrite(dir.File("torvex/TORVEX.INI"), "Not a directory");
    EXPECT_EQ(ReadFileBytes(dir.File("torvex")), "not a folder");
}

TEST(SettingsWriteFailure, AReadOnlyFolderSaysSo)
{
    // Root may write whatever the mode says, so the expected error would not occur.
    if (PermissionsAreIgnored())
        GTEST_SKIP() << "running as root: permissions stop nothing";
    TTempDir dir;
    std::string folder = MadeDirectory(dir.File("torvex/"));
    WriteFileText(folder + "TORVEX.INI", "[Path]\r\nPOV2MDLPath=/old/\r\n");
    // The file itself stays writable. What is denied is creating anything new in the folder.
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ExpectUnableToWrite(folder + "TORVEX.INI", "Permission denied");
    EXPECT_EQ(ReadFileBytes(folder + "TORVEX.INI"), "[Path]\r\nPOV2MDLPath=/old/\r\n");
}

TEST(SettingsWriteFailure, AFailedWriteLeavesTheFileAsItWas)
{
    TTempDir dir;
    // More than 3000 bytes, so the rewritten text can't fit under the limit of 1000, whatever the
    // new value is.
    std::string before = "[Path]\r\nPOV2MDLPath=/opt/pov/\r\n; " + std::string(3000, 'c') + "\r\n";
    WriteFileText(dir.File("TORVEX.INI"), before);

    {
        TFileSizeLimit diskFull(1000);
        ExpectUnableToWrite(dir.File("TORVEX.INI"), "File too large");
    }

    EXPECT_EQ(ReadFileBytes(dir.File("TORVEX.INI")), before);
    // The lock file remains even after a failure, but the unfinished copy does not.
    EXPECT_EQ(FileNames(dir.Path()), (TNames{".TORVEX.INI.lock", "TORVEX.INI"}));
}

TEST(SettingsPath, FollowsTheConfigurationHome)
{
    struct Case {
        const char* ConfigHome;
        std::string Expected;
    };
    TScopedEnvironment home("HOME", "/home/tester");
    // A slash at the end is not doubled. Unset, empty and relative values all count as no
    // configuration home, and the path then falls back to .config under HOME.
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

TEST(SettingsPath, WithoutHomeTheUsersLineInThePasswordFile)
{
    // User 100 must find nothing: 100 is bob's group and the beginning of the ids 1000 and 10001,
    // so the whole user field has to match. User 7 has a line but no home. The comment and the
    // broken line are passed over, and the last line has no line end.
    const std::string passwd = "root:x:0:0:root:/root:/bin/bash\n"
                               "# a comment\n"
                               "broken line\n"
                               "nohome:x:7:7:::/bin/sh\n"
                               "ann:x:1000:1000:Ann,,,:/home/ann:/bin/bash\n"
                               "bob:x:10001:100::/home/bob:";
    EXPECT_EQ(platform::HomeInPasswd(passwd, 0), "/root");
    EXPECT_EQ(platform::HomeInPasswd(passwd, 1000), "/home/ann");
    EXPECT_EQ(platform::HomeInPasswd(passwd, 10001), "/home/bob");
    EXPECT_EQ(platform::HomeInPasswd(passwd, 100), std::nullopt);
    EXPECT_EQ(platform::HomeInPasswd(passwd, 7), std::nullopt);
    EXPECT_EQ(platform::HomeInPasswd("", 0), std::nullopt);

    // With both variables unset, the path can come only from the system's own entry for this user.
    TScopedEnvironment home("HOME", nullptr);
    TScopedEnvironment configHome("XDG_CONFIG_HOME", nullptr);
    // Root's home is taken to be /root. For another user the home isn't known here, so only the
    // end of the path is checked.
    std::string expected = ::geteuid() == 0 ? "/root/.config/torvex/TORVEX.INI" : "";
    if (!expected.empty())
        EXPECT_EQ(platform::DefaultSettingsPath(), expected);
    else
        EXPECT_TRUE(platform::DefaultSettingsPath().ends_with("/.config/torvex/TORVEX.INI"));
}

} // namespace

// Temporaries of ended runs, removed beside the files written and nothing else; the folder
// lock a run holds; SIGINT, SIGTERM and SIGHUP during a write.
#include "child_process.h"
#include "platform/file_lock.h"
#include "platform/folder.h"
#include "platform/platform.h"
#include "platform/settings_file.h"
#include "platform/staged_file.h"
#include "platform/temporary_names.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TNames = std::vector<std::string>;

// The id of a process that has ended (and been reaped): no process has it now, unless the
// system hands it out again within the test.
unsigned long EndedProcessId()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<unsigned long>(child);
}

std::string Hex(unsigned long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lx", value);
    return text;
}

// A temporary of the final name as a run of that process names it.
std::string TemporaryOf(const std::string& finalName, unsigned long processId)
{
    return "." + finalName + "." + Hex(processId) + "-3-1a2b.tmp";
}

TEST(TemporaryNames, ReadBackWhatTheyAreMadeOfAndNothingElse)
{
    const std::string made = platform::TemporaryName("M10B-35.stl");
    const auto parsed = platform::ParseTemporaryName(made);
    ASSERT_TRUE(parsed) << made;
    EXPECT_EQ(parsed->FinalName, "M10B-35.stl");
    EXPECT_EQ(parsed->ProcessId, static_cast<unsigned long>(::getpid()));
    EXPECT_NE(platform::TemporaryName("M10B-35.stl"), made);

    for (const char* other :
         {"M10B.POV", ".M10B.POV", ".M10B.POV.tmp", ".M10B.POV.1f-2.tmp", ".M10B.POV.1f-2-3-4.tmp",
          ".M10B.POV.1F-2-3.tmp", ".M10B.POV.1f-2-.tmp", "..1f-2-3.tmp",
          ".M10B.POV.123456789-2-3.tmp", "M10B.POV.1f-2-3.tmp", ".M10B.POV.1f-2-3.tmp~"})
        EXPECT_FALSE(platform::ParseTemporaryName(other)) << other;
}

TEST(TemporaryNames, AWriteRemovesTheStaleTemporariesOfItsFilesAndNothingElse)
{
    TTempDir dir;
    const unsigned long ended = EndedProcessId();
    const TNames stale = {TemporaryOf("M10B.POV", ended), TemporaryOf("M10B.INC", ended)};
    const TNames kept = {
        // A live process's, one whose process id means nothing here (a run of another machine
        // or container) but which holds its lock, another file's, and one that only looks
        // alike.
        TemporaryOf("M10B.POV", static_cast<unsigned long>(::getppid())),
        TemporaryOf("M10B.INC", ended + 1), TemporaryOf("M8B.POV", ended),
        ".M10B.POV." + Hex(ended) + "-3.tmp", "M10B.POV.bak"};
    for (const std::string& name : stale)
        WriteFileText(dir.File(name), "half a scene");
    for (const std::string& name : kept)
        WriteFileText(dir.File(name), "not for us");
    // A folder of the pattern.
    fs::create_directory(dir.File(TemporaryOf("M10B.RAW", ended)));
    const int held = ::open(dir.File(kept[1]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    platform::WriteOutputFiles(dir.Path(), {{"M10B.POV", "scene"}, {"M10B.INC", "include"}});
    ::close(held);

    TNames expected = kept;
    expected.push_back("M10B.INC");
    expected.push_back("M10B.POV");
    expected.push_back(TemporaryOf("M10B.RAW", ended));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FileNames(dir.Path()), expected);
    for (const std::string& name : kept)
        EXPECT_EQ(ReadFileBytes(dir.File(name)), "not for us") << name;

    // A killed rewrite of the settings file leaves one beside it too.
    const std::string settings = MadeDirectory(dir.File("config/"));
    WriteFileText(settings + TemporaryOf("TORVEX.INI", ended), "[Pa");
    platform::TIniFile(settings + "TORVEX.INI").WriteString("Path", "POV2MDLPath", "/opt/");
    EXPECT_EQ(FileNames(settings), (TNames{".TORVEX.INI.lock", "TORVEX.INI"}));
}

// A folder's sweep takes every final name, in the folder and in the inner folders named, and
// follows no link to another.
TEST(TemporaryNames, AFolderSweepReachesTheNamedFoldersInsideAndNoLink)
{
    TTempDir dir;
    const std::string stale = TemporaryOf("M10B.RAW", EndedProcessId());
    const std::string outside = MadeDirectory(dir.File("outside/"));
    const std::string top = MadeDirectory(dir.File("parts/"));
    MadeDirectory(top + "M10B-35/");
    MadeDirectory(top + "mine/");
    fs::create_directory_symlink(outside, top + "M10B-40");
    for (const std::string& folder : {top, top + "M10B-35/", top + "mine/", outside})
        WriteFileText(folder + stale, "");
    platform::RemoveStaleTemporariesWithin(platform::TFolder(top).Fd(),
                                           {"M10B-35", "M10B-40", "M10B-45"});
    EXPECT_EQ(FileNames(top), (TNames{"M10B-35", "M10B-40", "mine"}));
    EXPECT_EQ(FileNames(top + "M10B-35"), TNames{});
    EXPECT_EQ(FileNames(top + "mine"), TNames{stale});
    EXPECT_EQ(FileNames(outside), TNames{stale});
}

TEST(OutputFiles, AReplacedFileKeepsItsModeAndItsOtherLinksKeepTheOldBytes)
{
    TTempDir dir;
    WriteFileText(dir.File("M10B.RAW"), "old raw");
    ASSERT_EQ(::chmod(dir.File("M10B.RAW").c_str(), 0640), 0);
    ASSERT_EQ(::link(dir.File("M10B.RAW").c_str(), dir.File("copy.RAW").c_str()), 0);
    platform::WriteOutputFiles(dir.Path(), {{"M10B.RAW", "new raw"}});
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("M10B.RAW").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_nlink, 1u);
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.RAW")), "new raw");
    // Replaced by a rename, the name alone leads to the new file: the other is the old one,
    // whole.
    EXPECT_EQ(ReadFileBytes(dir.File("copy.RAW")), "old raw");
    ASSERT_EQ(::stat(dir.File("copy.RAW").c_str(), &info), 0);
    EXPECT_EQ(info.st_nlink, 1u);

    // A set-user-id bit is no permission to carry over to new contents.
    ASSERT_EQ(::chmod(dir.File("M10B.RAW").c_str(), 04755), 0);
    platform::WriteFileBytes(dir.File("M10B.RAW"), "newer raw");
    ASSERT_EQ(::stat(dir.File("M10B.RAW").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
}

// The names in a folder, in order.
TNames NamesIn(const TTempDir& dir)
{
    TNames names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(StagedFile, ANewFileHasNoNameUntilItIsPutInPlaceAndLeavesNothingWhenItIsNot)
{
    TTempDir dir;
    const platform::TFolder folder(dir.Path());
    {
        platform::TStagedFile file(folder, "M10B.stl", "solid bytes", platform::TSync::No);
        EXPECT_EQ(NamesIn(dir), TNames{});
        file.PutInPlace();
    }
    EXPECT_EQ(NamesIn(dir), TNames{"M10B.stl"});
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.stl")), "solid bytes");
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("M10B.stl").c_str(), &info), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);

    {
        platform::TStagedFile dropped(folder, "M12B.stl", "never put in place",
                                      platform::TSync::No);
    }
    EXPECT_EQ(NamesIn(dir), TNames{"M10B.stl"});
}

TEST(StagedFile, AFileThatCameToTheNameMeanwhileIsReplacedWhole)
{
    TTempDir dir;
    const platform::TFolder folder(dir.Path());
    // Begun where the name was free, as a run that checked it before another run wrote there.
    platform::TStagedFile file(folder, "M10B.stl", "this run's bytes", platform::TSync::No);
    WriteFileText(dir.File("M10B.stl"), "another run's bytes");
    ASSERT_EQ(::link(dir.File("M10B.stl").c_str(), dir.File("other.stl").c_str()), 0);
    file.PutInPlace();
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.stl")), "this run's bytes");
    EXPECT_EQ(ReadFileBytes(dir.File("other.stl")), "another run's bytes");
    EXPECT_EQ(NamesIn(dir), (TNames{"M10B.stl", "other.stl"}));
}

TEST(Folder, AFolderInsideIsMadeAndALinkThereReplacedNotFollowed)
{
    TTempDir dir;
    const std::string outside = MadeDirectory(dir.File("outside/"));
    WriteFileText(outside + "keep.txt", "keep");
    const platform::TFolder top(MadeDirectory(dir.File("top/")));
    fs::create_directory_symlink(outside, dir.File("top/linked"));
    WriteFileText(dir.File("top/plain-file"), "");

    for (const char* name : {"linked", "new"}) {
        const platform::TFolder inner(top, name);
        EXPECT_EQ(inner.Path(), dir.File("top/") + name);
        platform::WriteOutputFiles(inner, {{"M10B.RAW", "raw"}});
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir.File("top/") + name))) << name;
        EXPECT_EQ(ReadFileBytes(dir.File("top/") + name + "/M10B.RAW"), "raw");
    }
    EXPECT_EQ(FileNames(outside), TNames{"keep.txt"});
    try {
        platform::TFolder inner(top, "plain-file");
        ADD_FAILURE() << "a file at the name made a folder";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ENOTDIR);
    }
}

TEST(FolderLock, IsRefusedWhileHeldAndLeavesNoFile)
{
    TTempDir dir;
    const platform::TFolder folder(dir.Path());
    std::string holder;
    {
        std::optional<platform::TFolderLock> lock =
            platform::TFolderLock::TryTake(folder, ".lock", holder);
        ASSERT_TRUE(lock);
        // Another process is refused, told who holds it.
        const TChildEnd other = RunChild([&] {
            std::string seen;
            const platform::TFolder again(dir.Path());
            const bool refused = !platform::TFolderLock::TryTake(again, ".lock", seen);
            return refused && seen == std::to_string(::getppid()) ? 0 : 1;
        });
        EXPECT_EQ(other, TChildEnd{0});
    }
    EXPECT_EQ(FileNames(dir.Path()), TNames{});
    // A lock file that a killed run left holds no lock.
    WriteFileText(dir.File(".lock"), "4711");
    EXPECT_TRUE(platform::TFolderLock::TryTake(folder, ".lock", holder));
    EXPECT_EQ(FileNames(dir.Path()), TNames{});
}

// A child writes a file that it makes slowly, and signals itself in the middle of it: the
// temporary goes, the old file stays, and the child ends by the signal as if unhandled.
TEST(SignalCleanup, ASignalDuringAWriteRemovesTheTemporaryAndEndsTheRun)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        TTempDir dir;
        WriteFileText(dir.File("M10B.RAW"), "old");
        const TChildEnd end = RunChild([&] {
            const platform::TFolder folder(dir.Path());
            platform::TOutputFile file{"M10B.RAW", {}, [&](TByteSink& sink) {
                                           PutBytes(sink, std::string(200000, 'x'));
                                           ::raise(signal);
                                           PutBytes(sink, "never");
                                       }};
            platform::WriteOutputFiles(folder, {file});
            return 0;
        });
        EXPECT_EQ(end, TChildEnd{-signal}) << strsignal(signal);
        EXPECT_EQ(FileNames(dir.Path()), TNames{"M10B.RAW"}) << strsignal(signal);
        EXPECT_EQ(ReadFileBytes(dir.File("M10B.RAW")), "old");
    }
}

} // namespace

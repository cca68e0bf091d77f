// StartBatchFile: the words a batch file receives, no waiting, no zombie, no shell in between.
#include "platform/platform.h"
#include "platform/process_start.h"
#include "support/fake_batch_file.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using platform::SplitCommandLine;
using platform::StartBatchFile;
using TWords = std::vector<std::string>;

TEST(SplitCommandLine, SplitsAtBlanksOnly)
{
    struct Case {
        const char* Text;
        TWords Words;
    };
    for (const Case& c : {
             Case{"", {}},
             Case{"   ", {}},
             Case{"/p/trans.bat /c/ M10B.POV ", {"/p/trans.bat", "/c/", "M10B.POV"}},
             Case{"  a \t b  c", {"a", "b", "c"}},
             Case{"'x y' \"z w\"", {"'x", "y'", "\"z", "w\""}},
             Case{"a;b $(c) `d`", {"a;b", "$(c)", "`d`"}},
         })
        EXPECT_EQ(SplitCommandLine(c.Text), c.Words) << c.Text;
}

bool HasNoChildren()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

TEST(StartBatchFile, RunsTheBatchFileWithTheOtherWordsAndDoesNotWait)
{
    TTempDir dir;
    TCurrentDir here(dir.Path());
    WriteFakeBatchFile(dir.File("trans.bat"), dir.File("record"), dir.File("gate"));
    // Ignored here, it must not stay ignored in the batch file.
    auto previous = std::signal(SIGPIPE, SIG_IGN);

    StartBatchFile(dir.File("trans.bat") + " /opt/conv/  M10B.POV ", dir.File("trans.bat"));
    std::signal(SIGPIPE, previous);
    // The batch file is still waiting for its gate: the start did not wait for it, and the
    // process it runs in is no child of ours.
    EXPECT_FALSE(std::filesystem::exists(dir.File("record")));
    EXPECT_TRUE(HasNoChildren());

    WriteFileText(dir.File("gate"), "");
    auto record = WaitForBatchRecord(dir.File("record"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Arguments, (TWords{"/opt/conv/", "M10B.POV"}));
    EXPECT_EQ(record->WorkingDirectory + "/", dir.Path());
    EXPECT_EQ(record->StandardInput, "/dev/null");
    EXPECT_EQ(record->IgnoredSignals, "0000000000000000");
}

TEST(StartBatchFile, NothingInTheWordsReachesAShell)
{
    TTempDir dir;
    TCurrentDir here(dir.Path());
    WriteFakeBatchFile(dir.File("trans.bat"), dir.File("record"));
    TWords attack = {"/c;touch${IFS}pwned1;/",
                     "$(touch${IFS}pwned2)",
                     "`touch${IFS}pwned3`",
                     "'\";touch${IFS}pwned4;'\"",
                     "|touch${IFS}pwned5",
                     "&&touch${IFS}pwned6",
                     ">pwned7"};
    std::string commandLine = dir.File("trans.bat");
    for (const auto& word : attack)
        commandLine += " " + word;

    StartBatchFile(commandLine, dir.File("trans.bat"));
    auto record = WaitForBatchRecord(dir.File("record"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Arguments, attack);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().rfind("pwned", 0), std::string::npos)
            << entry.path();
}

// The message names the batch file; the reason says why it did not start.
void ExpectRefusal(const std::string& commandLine, const std::string& batchFile,
                   const std::string& reason)
{
    try {
        StartBatchFile(commandLine, batchFile);
        ADD_FAILURE() << commandLine << ": started";
    } catch (const platform::EInOutError& error) {
        EXPECT_EQ(error.Message(), "Cannot start " + batchFile) << commandLine;
        EXPECT_EQ(error.Reason(), reason) << commandLine;
    }
}

TEST(StartBatchFile, FailsWithoutABatchFile)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("folder.bat"));
    ::mkfifo(dir.File("fifo.bat").c_str(), 0600);
    struct Case {
        std::string CommandLine;
        std::string BatchFile;
        const char* Reason;
    };
    for (const Case& c : {
             Case{"", dir.File("trans.bat"), "The command line is empty"},
             Case{"   ", dir.File("trans.bat"), "The command line is empty"},
             Case{dir.File("missing.bat") + " /c/ M10B.POV", dir.File("missing.bat"),
                  "No such file or directory"},
             Case{dir.File("folder.bat") + " /c/ M10B.POV", dir.File("folder.bat"),
                  "Is a directory"},
             Case{dir.File("fifo.bat") + " /c/ M10B.POV", dir.File("fifo.bat"),
                  "Not a regular file"},
         })
        ExpectRefusal(c.CommandLine, c.BatchFile, c.Reason);
    EXPECT_TRUE(HasNoChildren());
}

TEST(StartBatchFile, StartsNothingButTheNamedBatchFile)
{
    TTempDir dir;
    TCurrentDir here(dir.Path());
    // A program directory with a blank: its first word is another file, which must not run.
    std::filesystem::create_directory(dir.File("my tools"));
    WriteFakeBatchFile(dir.File("my tools/trans.bat"), dir.File("record"));
    WriteFakeBatchFile(dir.File("my"), dir.File("decoy-ran"));
    const std::string batchFile = dir.File("my tools/trans.bat");
    const char* notWhole = "The command line does not begin with the whole batch file name";
    ExpectRefusal(batchFile + " /c/ M10B.POV ", batchFile, notWhole);
    // Nor a relative one, which the current directory could supply.
    WriteFakeBatchFile(dir.File("trans.bat"), dir.File("relative-ran"));
    ExpectRefusal("trans.bat /c/ M10B.POV ", "trans.bat", "The batch file's path is not absolute");
    // Nor a name cut short.
    ExpectRefusal(dir.File("my"), batchFile, notWhole);

    // Each refusal comes before any process is made, so nothing can still turn up later.
    EXPECT_TRUE(HasNoChildren());
    EXPECT_FALSE(std::filesystem::exists(dir.File("decoy-ran")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("relative-ran")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("record")));
}

} // namespace

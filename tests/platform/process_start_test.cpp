// StartBatchFile: the words a batch file receives, no waiting, no zombie, no shell in between.
#include "platform/process_start.h"
#include "support/fake_batch_file.h"
#include "support/temp_dir.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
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

    bool started =
        StartBatchFile(dir.File("trans.bat") + " /opt/conv/  M10B.POV ", dir.File("trans.bat"));
    std::signal(SIGPIPE, previous);
    ASSERT_TRUE(started);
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

    ASSERT_TRUE(StartBatchFile(commandLine, dir.File("trans.bat")));
    auto record = WaitForBatchRecord(dir.File("record"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Arguments, attack);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().rfind("pwned", 0), std::string::npos)
            << entry.path();
}

TEST(StartBatchFile, FailsWithoutABatchFile)
{
    TTempDir dir;
    std::filesystem::create_directory(dir.File("folder.bat"));
    for (const std::string& commandLine :
         {std::string(), std::string("   "), dir.File("missing.bat") + " /c/ M10B.POV",
          dir.File("folder.bat") + " /c/ M10B.POV"})
        EXPECT_FALSE(StartBatchFile(commandLine, SplitCommandLine(commandLine + " x").front()))
            << commandLine;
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
    std::string batchFile = dir.File("my tools/trans.bat");
    EXPECT_FALSE(StartBatchFile(batchFile + " /c/ M10B.POV ", batchFile));
    // Nor a relative one, which the current directory could supply.
    WriteFakeBatchFile(dir.File("trans.bat"), dir.File("relative-ran"));
    EXPECT_FALSE(StartBatchFile("trans.bat /c/ M10B.POV ", "trans.bat"));
    // Nor a name cut short.
    EXPECT_FALSE(StartBatchFile(dir.File("my"), dir.File("my tools/trans.bat")));

    // Each refusal comes before any process is made, so nothing can still turn up later.
    EXPECT_TRUE(HasNoChildren());
    EXPECT_FALSE(std::filesystem::exists(dir.File("decoy-ran")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("relative-ran")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("record")));
}

} // namespace

// torvex-cli --catalogue under limits a machine may set: an address space that fits one large
// part, and fewer threads than asked for.
#include "catalogue/part_memory.h"
#include "cli_process.h"
#include "manifest_check.h"
#include "model/fastener.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using TLines = std::vector<std::string>;

constexpr unsigned long kMiB = 1024 * 1024;

TCliCall CallIn(const std::string& directory, TLines arguments)
{
    TCliCall call;
    call.Program = TORVEX_CLI;
    call.Arguments = std::move(arguments);
    call.WorkingDirectory = directory;
    call.Environment = {{"XDG_CONFIG_HOME", directory + "config"}};
    return call;
}

// The least address space, to the MiB, in which the run succeeds.
unsigned long LeastAddressSpace(const std::string& directory, const TLines& arguments)
{
    unsigned long fails = 1;
    unsigned long fits = 2048;
    while (fits - fails > 1) {
        const unsigned long middle = (fails + fits) / 2;
        TCliCall call = CallIn(directory, arguments);
        call.AddressSpaceLimit = middle * kMiB;
        (RunCli(call).ExitStatus == 0 ? fits : fails) = middle;
    }
    return fits;
}

// The same for a run of one part, `part` being its name (and length), with these options.
unsigned long LeastAddressSpaceOf(const std::string& directory, const TLines& options,
                                  const TLines& part)
{
    TLines arguments = options;
    arguments.insert(arguments.end(), part.begin(), part.end());
    return LeastAddressSpace(directory, arguments);
}

// A catalogue run of these arguments and options within `limit` MiB of address space.
TCliResult RunCatalogueWithin(const std::string& directory, TLines arguments, const TLines& options,
                              unsigned long limit)
{
    TCliCall call = CallIn(directory, std::move(arguments));
    call.Arguments.insert(call.Arguments.end(), options.begin(), options.end());
    call.AddressSpaceLimit = limit * kMiB;
    return RunCli(call);
}

// A 3MF is held whole twice over: its largest part, M16I of 150 mm with its thread, takes
// several times what a washer does.
TEST(CatalogueLimits, AnAddressSpaceThatFitsOneLargePartFitsTheWholeCatalogue)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory takes terabytes of address space: no "
                    "address-space limit can be set";
#endif
    TTempDir root;
    const TLines options = {"--format", "3mf", "--thread", "iso", "--segments", "120"};
    const unsigned long largest = LeastAddressSpaceOf(root.Path(), options, {"M16I", "150"});
    const unsigned long smallest = LeastAddressSpaceOf(root.Path(), options, {"M6W"});
    // What the catalogue holds besides a part: its rows, its manifest, its threads' stacks.
    const unsigned long limit = largest + 16;
    ASSERT_LT(limit, smallest + 4 * (largest - smallest))
        << "four large parts at once would fit: the limit would show nothing";

    const TCliResult run =
        RunCatalogueWithin(root.Path(), {"--catalogue", "parts", "--jobs", "8"}, options, limit);
    EXPECT_EQ(run.ExitStatus, 0) << "under " << limit << " MiB:\n" << run.Err;
    EXPECT_EQ(run.Out, "Created 315 files in parts\n");
    EXPECT_EQ(ManifestProblems(root.File("parts"), true), "") << "under " << limit << " MiB";
}

// A part too large for the room even alone fails, saying what it needs; the others are made. A
// dry run makes every part as a run that writes them does, and writes nothing.
TEST(CatalogueLimits, APartThatDoesNotFitEvenAloneSaysWhatItNeeds)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory takes terabytes of address space: no "
                    "address-space limit can be set";
#endif
    TTempDir root;
    const TLines options = {"--format", "stl", "--thread", "iso", "--segments", "720"};
    const unsigned long limit = (LeastAddressSpaceOf(root.Path(), options, {"M16I", "150"}) +
                                 LeastAddressSpaceOf(root.Path(), options, {"M6B", "20"})) /
                                2;

    const TCliResult run = RunCatalogueWithin(
        root.Path(), {"--catalogue", "parts", "--dry-run", "--jobs", "8"}, options, limit);
    EXPECT_EQ(run.ExitStatus, 1);
    // "Not enough memory to build M16I-150 (about 41 MB needed)"
    const std::string before = "Not enough memory to build M16I-150 (about ";
    const std::string after = " MB needed)";
    EXPECT_TRUE(IsNumberBetween(TextAfter(run.Err, "torvex-cli: " + before, after + "\n"), "", ""))
        << run.Err;
    bool marked = false;
    std::size_t made = 0;
    WriteFileText(root.File("rows.csv"), run.Out);
    for (const TManifestEntry& row : CsvEntries(root.File("rows.csv"))) {
        if (row.File == "M16I-150.stl")
            marked = IsNumberBetween(TextAfter(row.Check, before, after), "", "");
        made += row.File == "M6B-20.stl" && row.Check == "ok";
    }
    EXPECT_TRUE(marked) << "the row says why";
    EXPECT_EQ(made, 1u) << "a small part is made";
    EXPECT_FALSE(fs::exists(root.File("parts")));
}

// The memory a part is reckoned to take is at least what a run of it takes: read from the
// resident size of real runs, less that of a run that makes next to nothing.
TEST(CatalogueLimits, APartTakesNoMoreMemoryThanItIsReckonedTo)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's shadow memory and red zones add to every allocation: "
                    "resident sizes say nothing of the program's own";
#endif
    TTempDir root;
    struct Case {
        const char* Format;
        const char* Name;
        float Length;
        int Segments;
        bool Threaded;
    };
    const long base =
        RunCli(CallIn(root.Path(), {"--format", "stl", "--segments", "6", "M6W"})).MaxResidentKiB;
    for (const Case& c :
         {Case{"stl", "M16I", 150, 720, true}, Case{"3mf", "M6B", 150, 240, true},
          Case{"obj", "M10S", 150, 720, false}, Case{"mesh2", "M16M", 0, 720, true},
          Case{"glb", "M16B", 150, 360, true}, Case{"3mf", "M8I", 35, 720, false}}) {
        TLines arguments = {"--format", c.Format, "--segments", std::to_string(c.Segments)};
        if (c.Threaded)
            arguments.insert(arguments.end(), {"--thread", "iso"});
        arguments.push_back(c.Name);
        if (c.Length > 0)
            arguments.push_back(std::to_string(int(c.Length)));
        const TCliResult run = RunCli(CallIn(root.Path(), arguments));
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;

        TOutputContext context;
        context.Segments = c.Segments;
        context.Thread.Mode = c.Threaded ? TThreadMode::Iso : TThreadMode::Plain;
        context.Thread.SegmentsPerTurn = c.Segments;
        const TFastenerRecord& record = *FindFastener(c.Name);
        const std::size_t reckoned =
            PartMemory(MakeFastener(record, c.Length > 0 ? c.Length : record.Length),
                       *FindOutputFormat(c.Format), context);
        const std::size_t taken = std::size_t(std::max(0L, run.MaxResidentKiB - base)) * 1024;
        EXPECT_GE(reckoned, taken) << c.Format << " " << c.Name << " at " << c.Segments;
        // Nor so far above it that the catalogue would wait for room it does not need.
        EXPECT_LT(reckoned, 2 * taken + 8 * kMiB) << c.Format << " " << c.Name;
    }
}

// As root a process limit binds only another user: the run is that of nobody.
TEST(CatalogueLimits, ThreadsThatCannotStartLowerTheJobCount)
{
    TTempDir root;
    ASSERT_EQ(::chmod(root.Path().c_str(), 0777), 0);
    TCliCall call = CallIn(root.Path(), {"--catalogue", "parts", "--format", "stl", "--jobs", "8"});
    // A copy of the program in the open folder: the build's own folder may be one that only its
    // owner can enter.
    call.Program = root.File("torvex-cli");
    std::filesystem::copy_file(TORVEX_CLI, call.Program);
    ASSERT_EQ(::chmod(call.Program.c_str(), 0755), 0);
    call.UserId = UnprivilegedUser();
    call.ProcessLimit = 3;
    const TCliResult run = RunCli(call);
    ASSERT_NE(run.ExitStatus, 127) << "the program could not be started as that user";
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Out, "Created 315 files in parts\n");
    EXPECT_TRUE(IsNumberBetween(run.Err, "torvex-cli: only ",
                                " of 8 threads could be started; the parts were made on those\n"))
        << run.Err;
    EXPECT_EQ(ManifestProblems(root.File("parts"), true), "");
}

} // namespace

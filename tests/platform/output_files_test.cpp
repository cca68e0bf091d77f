// Output files replaced whole: failed rewrites, links at the name, concurrent writers.
#include "child_process.h"
#include "platform/platform.h"
#include "support/file_size_limit.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TNames = std::vector<std::string>;

// Checks that a set of output files is replaced as a whole or not at all. Most tests write this
// old pair or a file of their own, write again under some difficulty, and then compare both the
// bytes and the list of names in the directory; the list is what reveals a forgotten temporary
// file. Contents come either as ready bytes or from a function that hands them over in pieces. The
// last test lets several processes write one name while another reads it.
const std::vector<platform::TOutputFile> kOldScene = {{"M10B.POV", "old scene\r\n"},
                                                      {"M10B.INC", "old include\r\n"}};

TEST(OutputFiles, AFailedRewriteKeepsThePreviousFilesAndLeavesNoTemporary)
{
    struct Case {
        const char* Name;
        std::vector<platform::TOutputFile> Files;
        std::string FailingFile;
    };
    // 5000 bytes, well over the limit of 1000 set below; the other texts stay far under it.
    const std::string big(5000, 'x');
    for (const Case& c : {
             Case{"SceneTooBig", {{"M10B.POV", big}, {"M10B.INC", "new include\r\n"}}, "M10B.POV"},
             // The scene would fit: without its new include file it must not be put in place.
             Case{"IncludeTooBig", {{"M10B.POV", "new scene\r\n"}, {"M10B.INC", big}}, "M10B.INC"},
         }) {
        TTempDir dir;
        platform::WriteOutputFiles(dir.Path(), kOldScene);
        // Declared outside the block so that it can be compared after the limit object is gone.
        std::string reason;
        {
            // Stands in for a full disk. The old files are written before it exists and checked
            // after its block has ended, so it affects the failing write alone.
            TFileSizeLimit diskFull(1000);
            try {
                platform::WriteOutputFiles(dir.Path(), c.Files);
                ADD_FAILURE() << c.Name << ": no error";
            } catch (const platform::EInOutError& error) {
                // The message names the file that failed, not the first of the set: in the second
                // case that is M10B.INC, although M10B.POV comes before it.
                EXPECT_EQ(error.Message(), "Cannot create file " + dir.File(c.FailingFile));
                reason = error.Reason();
            }
        }
        EXPECT_EQ(reason, "File too large") << c.Name;
        EXPECT_EQ(ReadFileBytes(dir.File("M10B.POV")), "old scene\r\n") << c.Name;
        EXPECT_EQ(ReadFileBytes(dir.File("M10B.INC")), "old include\r\n") << c.Name;
        EXPECT_EQ(FileNames(dir.Path()), (TNames{"M10B.INC", "M10B.POV"})) << c.Name;
    }
}

// Pieces of every size: many small ones running over the writer's buffer, one larger than it,
// empty ones, and megabytes of full rooms, over which the writer's pieces on a disk grow to
// their largest.
std::vector<std::string> Pieces()
{
    std::vector<std::string> pieces;
    // Lines with 0 to 96 dots, about 51,000 bytes in all.
    for (int i = 0; i < 900; ++i)
        pieces.push_back("line " + std::to_string(i) + std::string(i % 97, '.') + "\r\n");
    pieces.push_back(std::string(40000, 'b'));
    pieces.push_back("");
    // Lengths run from 1 to 200 and the letter changes with each piece, so pieces lost or swapped
    // change the result. For i = 250 it is 51 times 'q'.
    for (int i = 0; i < 300; ++i)
        pieces.push_back(std::string(1 + i % 200, char('a' + i % 26)));
    // A full room, then one and two bytes less, so that the pieces don't keep falling on the same
    // buffer boundaries.
    for (int i = 0; i < 800; ++i)
        pieces.push_back(std::string(TByteSink::kMaxRoom - i % 3, char('A' + i % 26)));
    return pieces;
}

// Makes a file whose bytes come from a function instead of being stored. With throwAfter = n the
// function hands over n pieces and throws before the next; the default is a count that is never
// reached.
platform::TOutputFile MadeInPieces(const std::string& name, std::vector<std::string> pieces,
                                   std::size_t throwAfter = std::size_t(-1))
{
    // The pieces are captured by value, since the returned file outlives this call. The count
    // starts again at each run, so one file can be written and later asked for its whole bytes.
    return {name, {}, [pieces, throwAfter](TByteSink& bytes) {
                std::size_t given = 0;
                for (const std::string& piece : pieces) {
                    if (given++ == throwAfter)
                        throw std::domain_error("no number for NaN");
                    PutBytes(bytes, piece);
                }
            }};
}

// On a disk and in memory (tmpfs), where the writer hands its pieces on in other sizes.
TEST(OutputFiles, AFileMadeInPiecesIsWrittenWholeAndInOrder)
{
    std::string whole;
    for (const std::string& piece : Pieces())
        whole += piece;
    // The cast gives both list elements one type; getenv returns char*, and the list could not be
    // deduced from that and a string literal.
    for (const char* base : {static_cast<const char*>(std::getenv("TMPDIR")), "/dev/shm"}) {
        // Has to come before dir, so that the temporary directory can be made under this base.
        TScopedEnvironment tmpdir("TMPDIR", base);
        TTempDir dir;
        const std::vector<platform::TOutputFile> files = {MadeInPieces("M10I.RAW", Pieces()),
                                                          {"M10I.INC", "include"}};
        // The sizes come back in the order of the files; "include" has 7 bytes.
        EXPECT_EQ(platform::WriteOutputFiles(dir.Path(), files),
                  (std::vector<std::size_t>{whole.size(), 7}));
        EXPECT_EQ(ReadFileBytes(dir.File("M10I.RAW")), whole) << dir.Path();
        // Runs the same function once more, this time collecting the bytes in memory.
        EXPECT_EQ(platform::WholeBytes(files[0]), whole);
        EXPECT_EQ(FileNames(dir.Path()), (TNames{"M10I.INC", "M10I.RAW"}));
    }
}

TEST(OutputFiles, AFileMadeInPiecesThatFailsReplacesNothing)
{
    TTempDir dir;
    platform::WriteOutputFiles(dir.Path(), kOldScene);
    // The maker's own failure passes on as it is, after some of the file is written.
    try {
        // 1000 pieces are handed over before the throw: the 900 lines, the block of 40000, the
        // empty piece and 98 short ones. So much has been produced by then that the failure comes
        // in the middle of the file.
        platform::WriteOutputFiles(dir.Path(), {MadeInPieces("M10B.POV", Pieces(), 1000),
                                                {"M10B.INC", "new include\r\n"}});
        ADD_FAILURE() << "no error";
    } catch (const std::domain_error& error) {
        // The exception arrives with its own type and text, not turned into an EInOutError.
        EXPECT_STREQ(error.what(), "no number for NaN");
    }
    // A disk that fills up between two of the writer's buffers.
    {
        // The first 900 pieces alone pass 20000 bytes, so the limit is hit among many small pieces
        // and not within a single big one.
        TFileSizeLimit diskFull(20000);
        try {
            platform::WriteOutputFiles(
                dir.Path(), {MadeInPieces("M10B.POV", Pieces()), {"M10B.INC", "new include\r\n"}});
            ADD_FAILURE() << "no error";
        } catch (const platform::EInOutError& error) {
            EXPECT_EQ(error.Message(), "Cannot create file " + dir.File("M10B.POV"));
            EXPECT_EQ(error.Reason(), "File too large");
        }
    }
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.POV")), "old scene\r\n");
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.INC")), "old include\r\n");
    EXPECT_EQ(FileNames(dir.Path()), (TNames{"M10B.INC", "M10B.POV"}));
}

TEST(OutputFiles, WriteTheBytesIntoTheDirectoryWithoutAnythingElse)
{
    TTempDir dir;
    platform::WriteOutputFiles(dir.Path(), kOldScene);
    // The explicit length 5 keeps the NUL and what follows it. The empty contents must leave an
    // empty file, not the old one.
    platform::WriteOutputFiles(dir.Path(),
                               {{"M10B.POV", std::string("a\0b\r\n", 5)}, {"M10B.INC", ""}});
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.POV")), std::string("a\0b\r\n", 5));
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.INC")), "");
    EXPECT_EQ(FileNames(dir.Path()), (TNames{"M10B.INC", "M10B.POV"}));

    // A new file is made as any program makes one: the umask decides its permissions.
    struct stat info {};
    ASSERT_EQ(::stat(dir.File("M10B.POV").c_str(), &info), 0);
    // The umask can be read only by setting it, so it is set to 0 and put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this expects 0644. A temporary file made with 0600 and renamed into
    // place would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0666u & ~mask);
}

TEST(OutputFiles, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone)
{
    TTempDir dir;
    std::string elsewhere = MadeDirectory(dir.File("elsewhere/"));
    std::string work = MadeDirectory(dir.File("work/"));
    WriteFileText(elsewhere + "precious.txt", "precious");
    fs::create_symlink(elsewhere + "precious.txt", work + "M10B.RAW");
    // This link points to a file that doesn't exist. Opening the name for writing would follow the
    // link and create it.
    fs::create_symlink(elsewhere + "not-yet.txt", work + "M10B.POV");

    // Both ways of writing are tried, one on each kind of link.
    platform::WriteOutputFiles(work, {{"M10B.RAW", "raw"}});
    platform::WriteFileBytes(work + "M10B.POV", "scene");

    EXPECT_EQ(ReadFileBytes(elsewhere + "precious.txt"), "precious");
    // Also shows that not-yet.txt was not created through the dangling link.
    EXPECT_EQ(FileNames(elsewhere), TNames{"precious.txt"});
    for (const char* name : {"M10B.RAW", "M10B.POV"})
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(work + name))) << name;
    EXPECT_EQ(ReadFileBytes(work + "M10B.RAW"), "raw");
    EXPECT_EQ(ReadFileBytes(work + "M10B.POV"), "scene");
}

// Writer i's scene: its number in every line, and a length of its own.
std::string SceneOfWriter(int writer)
{
    std::string line = "// scene of writer " + std::to_string(writer) + "\r\n";
    std::string scene;
    for (int i = 0; i < 300 + 37 * writer; ++i)
        scene += line;
    return scene;
}

// Compares with each complete scene, so a mixed, cut or empty text matches none.
bool IsOneWriters(const std::string& bytes, int writers)
{
    for (int writer = 0; writer < writers; ++writer)
        if (bytes == SceneOfWriter(writer))
            return true;
    return false;
}

TEST(OutputFiles, ConcurrentWritersLeaveOneWholeFileOfOneWriter)
{
    constexpr int kWriters = 20;
    constexpr int kRounds = 25;
    TTempDir dir;
    const std::string path = dir.File("M10B.POV");
    // Child kWriters is a reader that polls the file while the others write it.
    std::vector<TChildEnd> ends = RunChildren(kWriters + 1, [&](int child) {
        if (child == kWriters) {
            int mixed = 0;
            for (int read = 0; read < 400; ++read) {
                int fd = ::open(path.c_str(), O_RDONLY);
                // Until the first writer has finished there may be no file yet; that is not
                // counted as an error.
                if (fd < 0)
                    continue;
                ::close(fd);
                // Opens the file anew, so it may see a later version than the check above did.
                // That is fine, as any version must be one writer's whole scene.
                if (!IsOneWriters(ReadFileBytes(path), kWriters))
                    ++mixed;
            }
            return mixed == 0 ? 0 : 1;
        }
        for (int round = 0; round < kRounds; ++round)
            platform::WriteOutputFiles(dir.Path(), {{"M10B.POV", SceneOfWriter(child)}});
        return 0;
    });
    // One end for each of the 20 writers and one for the reader.
    EXPECT_EQ(ends, std::vector<TChildEnd>(kWriters + 1, TChildEnd{0}))
        << "1 from the last child: the reader saw a file no writer wrote";
    EXPECT_TRUE(IsOneWriters(ReadFileBytes(path), kWriters));
    EXPECT_EQ(FileNames(dir.Path()), TNames{"M10B.POV"});
}

} // namespace

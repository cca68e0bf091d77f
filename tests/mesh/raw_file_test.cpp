// The RAW file as a whole: the expected lines, the triangle count of every fastener, the line
// frame, the file on disk and the failures a user must see.
#include "platform/platform.h"
#include "raw_text.h"
#include "run/bolt_obj.h"
#include "support/expect_throw_msg.h"
#include "support/require.h"
#include "support/temp_dir.h"

#include <clocale>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale>
#include <map>
#include <sstream>
#include <sys/resource.h>

namespace {

struct TExpectedLine {
    std::string Name;
    float Length;
    std::size_t LineNumber;
    bool WholeLine;
    std::string Text;
};

std::vector<TExpectedLine> ReadExpectedLines()
{
    const std::string path = SourceDir() + "tests/mesh/data/expected_raw_lines.txt";
    std::vector<TExpectedLine> cases;
    std::istringstream in(ReadFileBytes(path));
    std::string row;
    while (std::getline(in, row)) {
        if (row.empty() || row[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (int i = 0; i < 4; ++i) {
            std::size_t bar = row.find('|', start);
            fields.push_back(row.substr(start, bar - start));
            start = bar + 1;
        }
        fields.push_back(row.substr(start));
        cases.push_back({fields[0], std::stof(fields[1]),
                         static_cast<std::size_t>(std::stoul(fields[2])), fields[3] == "=",
                         fields[4]});
    }
    return cases;
}

std::size_t ExpectedTriangles(char typeLetter)
{
    switch (typeLetter) {
    case 'M':
        return 840;
    case 'B':
        return 540 + 420;
    case 'I':
        return 1146 + 300;
    case 'W':
        return 480;
    case 'S':
        return 300 + 1064;
    }
    return 0;
}

} // namespace

TEST(RawFile, HoldsEveryExpectedLine)
{
    const auto cases = ReadExpectedLines();
    ASSERT_GE(cases.size(), 20u);
    std::map<std::pair<std::string, float>, std::vector<std::string>> files;
    for (const auto& c : cases) {
        auto& lines = files[{c.Name, c.Length}];
        if (lines.empty())
            lines = RawLines(RawBytes(c.Name, c.Length));
        ASSERT_LE(c.LineNumber, lines.size()) << c.Name;
        const std::string& line = lines[c.LineNumber - 1];
        if (c.WholeLine)
            EXPECT_EQ(line, c.Text) << c.Name << " line " << c.LineNumber;
        else
            EXPECT_NE(line.find(c.Text), std::string::npos)
                << c.Name << " line " << c.LineNumber << ": " << line;
    }
}

TEST(RawFile, EveryFastenerWritesItsTypesTriangleCountAtAnyLength)
{
    for (const auto& record : DimensionTable) {
        std::vector<float> lengths = OfferedLengths(record);
        ASSERT_GE(lengths.size(), 5u);
        for (float length : {lengths.front(), lengths[4], lengths.back()}) {
            const auto lines = RawLines(RawBytes(record.Name, length));
            const char typeLetter = record.NameView().back();
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), record.Name);
            EXPECT_EQ(lines.size() - 1, ExpectedTriangles(typeLetter))
                << record.Name << " length " << length;
        }
    }
}

TEST(RawFile, TheHeadsWriteTheirOwnCounts)
{
    struct Case {
        const char* name;
        int segments;
        std::size_t triangles;
    };
    for (const Case& c : {Case{"M6I", 60, 1146}, Case{"M10I", 60, 1146}, Case{"M16I", 60, 1146},
                          Case{"M10I", 12, 282}, Case{"M10I", 6, 186}, Case{"M10I", 64, 1210}}) {
        auto lines = OperationLines(c.name, 35.0f, [&](TTriangleSink& sink, const TFastener& f) {
            mesh::WriteSocketHead(sink, f, c.segments);
        });
        EXPECT_EQ(lines.size(), c.triangles) << c.name << " with " << c.segments << " segments";
    }
    for (const char* name : {"M6S", "M8S", "M10S"}) {
        auto lines = OperationLines(name, 20.0f, [](TTriangleSink& sink, const TFastener& f) {
            mesh::WriteSlottedHead(sink, f, 60);
        });
        EXPECT_EQ(lines.size(), 1064u) << name;
    }
}

TEST(RawFile, TheSocketBoltsShaftStartsLikeTheHexagonBolts)
{
    const auto hexagon = RawLines(RawBytes("M10B", 35.0f));
    const auto socket = RawLines(RawBytes("M10I", 35.0f));
    // One shaft segment: the tip cap, the chamfer and the cylinder; the hexagon bolt's goes on
    // under the head.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(socket[1 + 1146 + i], hexagon[1 + i]) << "shaft line " << i + 1;
}

TEST(RawFile, TheNutWritesItsBoreAfterTheFirstStrip)
{
    // The bore's 360 triangles (top ring, bore, bottom ring) lie wholly on the faces z = +-4
    // and on the bore's radius 4.25; every strip triangle has a vertex elsewhere.
    const auto nut = RawLines(RawBytes("M10M", 0.0f));
    auto isBoreTriangle = [](const std::string& line) {
        const auto n = TriangleNumbers(line);
        bool onBore = false;
        for (std::size_t v = 0; v < 9; v += 3) {
            if (std::fabs(std::fabs(n[v + 2]) - 4.0) > 1e-9)
                return false;
            onBore = onBore || std::fabs(std::hypot(n[v], n[v + 1]) - 4.25) < 2e-4;
        }
        return onBore;
    };
    ASSERT_EQ(nut.size(), 841u);
    // Line 1 is the name, lines 2 to 17 the first strip's 16 triangles.
    for (std::size_t line = 2; line <= 17; ++line)
        EXPECT_FALSE(isBoreTriangle(nut[line - 1])) << "line " << line;
    for (std::size_t line = 18; line < 18 + 360; ++line)
        EXPECT_TRUE(isBoreTriangle(nut[line - 1])) << "line " << line;
    EXPECT_FALSE(isBoreTriangle(nut[18 + 360 - 1]));
}

TEST(RawFile, MatchesTheStoredNutFile)
{
    // Its first lines, its counts and its closure are checked above and in the geometry test;
    // this pins every other byte against accidental change.
    EXPECT_EQ(RawBytes("M10M", 0.0f), ReadFileBytes(SourceDir() + "tests/mesh/data/M10M.RAW"));
}

TEST(RawFile, LinesHaveTheirFrame)
{
    for (const char* name : {"M6B", "M12I", "M16W"}) {
        const std::string bytes = RawBytes(name, 40.0f);
        ASSERT_GE(bytes.size(), 2u);
        EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
        EXPECT_NE(bytes.substr(bytes.size() - 4), "\r\n\r\n") << "no empty line at the end";
        const auto lines = RawLines(bytes);
        EXPECT_EQ(lines.front(), name);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            ASSERT_FALSE(line.empty()) << name << " line " << i + 1;
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            EXPECT_EQ(line.find("   "), std::string::npos) << line;
            EXPECT_EQ(line.find_first_not_of("0123456789.- "), std::string::npos) << line;
            TriangleNumbers(line);
        }
    }
}

TEST(RawFile, TheBytesDoNotDependOnTheLocale)
{
    const std::string expected = RawBytes("M10S", 30.0f) + RawBytes("M10M", 0.0f);
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        TORVEX_SKIP("de_DE.UTF-8 is not installed");
    std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    const std::string german = RawBytes("M10S", 30.0f) + RawBytes("M10M", 0.0f);
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(german, expected);
}

TEST(RawFile, WriteRawReplacesTheFileInTheCurrentDirectory)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    WriteFileText(dir.File("M10B.RAW"), std::string(500000, 'x'));
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, true);
    bolt.WriteRaw();
    EXPECT_EQ(ReadFileBytes(dir.File("M10B.RAW")), RawBytes("M10B", 35.0f));
}

TEST(RawFile, ADirectoryInTheWayIsAnErrorNamingTheFile)
{
    TTempDir dir;
    TCurrentDir inside(dir.Path());
    std::filesystem::create_directory(dir.File("M10B.RAW"));
    TBoltObj bolt;
    bolt.SelectFastener("M10B", 35.0f, true);
    EXPECT_THROW_MSG(bolt.WriteRaw(), platform::EInOutError, "Cannot create file M10B.RAW");
}

// Real POV-Ray renders every fastener's scene file with its include file, with and without
// "#version 3.0;", and must neither fail nor lose the fastener from the picture.
#include "../scene/generate_scene.h"
#include "support/require.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PovrayOnPath()
{
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && ::access((dir + "/povray").c_str(), X_OK) == 0)
            return true;
    return false;
}

struct TCommandResult {
    int Status = -1;
    std::string Output;
};

TCommandResult RunCommand(const std::string& command)
{
    TCommandResult result;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A camera that frames the fastener from the side and a little above, and two lights. The
// scene's millimetres are right-handed with z up, hence the mirrored right vector.
std::string WrapperScene(const TFastener& fastener, bool version30)
{
    const TFastenerRecord& dims = fastener.Dims;
    const bool bolt = HasShaft(fastener.Type);
    const double bottom = bolt ? -dims.Length : 0.0;
    const double top = dims.HeadHeight;
    const double radius =
        std::max({dims.HeadDiameter / 2.0, dims.KeyWidth / std::sqrt(3.0), dims.Diameter / 2.0});
    const double size = std::max(top - bottom, 2.0 * radius);
    const double middle = (top + bottom) / 2.0;
    const double lift = fastener.Type == TFastenerType::Washer ? 1.6 : 0.7;
    char text[1024];
    std::snprintf(text, sizeof text,
                  "%s#include \"%s.POV\"\n"
                  "camera { location <%.3f, %.3f, %.3f> sky z up z right -x*4/3\n"
                  "  look_at <0, 0, %.3f> angle 40 }\n"
                  "light_source { <%.3f, %.3f, %.3f> color rgb <1, 1, 1> }\n"
                  "light_source { <%.3f, %.3f, %.3f> color rgb <0.4, 0.4, 0.4> }\n"
                  "background { color rgb <0.15, 0.25, 0.45> }\n",
                  version30 ? "#version 3.0;\n" : "", dims.Name, 1.2 * size, -1.6 * size,
                  middle + lift * size, middle, 3.0 * size, -2.0 * size, middle + 3.0 * size,
                  -2.0 * size, -3.0 * size, middle + size);
    return text;
}

struct TImage {
    int Width = 0;
    int Height = 0;
    std::string Pixels; // RGB, 8 bits each, row by row
};

// Reads a binary PPM as POV-Ray writes it (P6, comment lines, maximum 255).
TImage ReadPpm(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    in >> magic;
    auto next = [&in] {
        in >> std::ws;
        while (in.peek() == '#') {
            std::string comment;
            std::getline(in, comment);
            in >> std::ws;
        }
        int value = 0;
        in >> value;
        return value;
    };
    TImage image;
    image.Width = next();
    image.Height = next();
    const int maximum = next();
    in.get();
    if (magic != "P6" || maximum != 255 || image.Width <= 0 || image.Height <= 0)
        return {};
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height * 3);
    in.read(image.Pixels.data(), static_cast<std::streamsize>(image.Pixels.size()));
    if (!in)
        return {};
    return image;
}

struct TCoverage {
    double Fraction = 0.0;
    bool TouchesBorder = false;
};

// How much of the picture differs from the background in its corner.
TCoverage Coverage(const TImage& image)
{
    TCoverage coverage;
    const std::string background = image.Pixels.substr(0, 3);
    long covered = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * image.Width + x) * 3;
            if (image.Pixels.compare(at, 3, background) == 0)
                continue;
            ++covered;
            if (x == 0 || y == 0 || x == image.Width - 1 || y == image.Height - 1)
                coverage.TouchesBorder = true;
        }
    coverage.Fraction = static_cast<double>(covered) / (image.Width * image.Height);
    return coverage;
}

// Writes the fastener's scene files into dir and renders them, plain and after
// "#version 3.0;".
void RenderBothVersions(const std::string& dir, const TFastener& fastener)
{
    const TSceneFiles scene = GenerateScene(fastener);
    WriteFileText(dir + fastener.Name + ".POV", scene.Scene);
    WriteFileText(dir + fastener.Name + ".INC", scene.Include);
    for (bool version30 : {false, true}) {
        const std::string stem = fastener.Name + (version30 ? "_v30" : "_plain");
        SCOPED_TRACE(stem);
        WriteFileText(dir + stem + ".pov", WrapperScene(fastener, version30));
        // A clean HOME keeps the user's own POV-Ray settings out of the run.
        const TCommandResult run =
            RunCommand("cd '" + dir + "' && HOME='" + dir + "' povray +I" + stem +
                       ".pov +W160 +H120 -D -V +FP +O" + stem + ".ppm");
        EXPECT_EQ(run.Status, 0) << run.Output;
        std::string lower = run.Output;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(lower.find("error"), std::string::npos) << run.Output;

        const TImage image = ReadPpm(dir + stem + ".ppm");
        ASSERT_EQ(image.Width, 160);
        ASSERT_EQ(image.Height, 120);
        const TCoverage coverage = Coverage(image);
        EXPECT_GT(coverage.Fraction, 0.03);
        EXPECT_FALSE(coverage.TouchesBorder);
    }
}

class PovrayRender : public testing::TestWithParam<const char*> {};

TEST_P(PovrayRender, ParsesAndShowsTheFastener)
{
    if (!PovrayOnPath())
        TORVEX_SKIP("povray is not on PATH");
    const std::string name = GetParam();
    TTempDir dir;
    const TFastenerRecord& record = *FindFastener(name);
    RenderBothVersions(dir.Path(),
                       MakeFastener(record, record.Length > 0.0f ? record.Length : 35.0f));
}

TEST(PovrayRenderEdge, ABoltWithoutThreadedLengthStillRenders)
{
    if (!PovrayOnPath())
        TORVEX_SKIP("povray is not on PATH");
    TTempDir dir;
    RenderBothVersions(dir.Path(), MakeFastener(*FindFastener("M16B"), 2.0f));
}

std::vector<const char*> AllFasteners()
{
    std::vector<const char*> names;
    for (const TFastenerRecord& record : DimensionTable)
        names.push_back(record.Name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryFastener, PovrayRender, testing::ValuesIn(AllFasteners()),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace

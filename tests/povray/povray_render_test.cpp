// Real POV-Ray renders every fastener's scene file with its include file, with and without
// "#version 3.0;", and must neither fail nor lose the fastener from the picture.
#include "../scene/generate_scene.h"
#include "support/povray_run.h"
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
        const TPovrayRun run = RenderPov(dir, stem, 160, 120);
        EXPECT_FALSE(run.Failed()) << run.Output;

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

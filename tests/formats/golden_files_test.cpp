// The scene, include and RAW outputs of the five M10 fasteners against whole golden files.
#include "formats/output_format.h"
#include "model/fastener.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct TGolden {
    const char* Name;
    float Length;
};
// At the length of each record, the nut and washer at none.
constexpr TGolden kGoldens[] = {
    {"M10B", 35.0f}, {"M10I", 35.0f}, {"M10M", 20.0f}, {"M10W", 20.0f}, {"M10S", 20.0f}};

std::string GoldenDir()
{
    return SourceDir() + "tests/formats/golden/";
}

// Compares whole bytes; on a mismatch leaves the actual file in golden-actual/ beside the test
// and names it, so that a diff shows what changed.
void ExpectGolden(const platform::TOutputFile& actual)
{
    const std::string expected = ReadFileBytes(GoldenDir() + actual.Name);
    const std::string bytes = platform::WholeBytes(actual);
    if (bytes == expected)
        return;
    std::filesystem::create_directories("golden-actual");
    const std::string path = std::filesystem::absolute("golden-actual/" + actual.Name).string();
    WriteFileText(path, bytes);
    ADD_FAILURE() << actual.Name << " differs from its golden file; the actual file is " << path;
}

TOutputContext GoldenContext()
{
    TOutputContext context;
    context.Date = "24.05.1996";
    context.TemplateLines = platform::ReadLinesFile(SourceDir() + "data/TEX_.INC");
    return context;
}

} // namespace

TEST(GoldenFiles, SceneIncludeAndRawOfEveryTypeAreByteForByte)
{
    const TOutputContext context = GoldenContext();
    for (const TGolden& golden : kGoldens) {
        const TFastener fastener = MakeFastener(*FindFastener(golden.Name), golden.Length);
        for (const char* word : {"pov", "raw"}) {
            const TOutput output = FindOutputFormat(word)->Make(fastener, context);
            for (const platform::TOutputFile& file : output.Files)
                ExpectGolden(file);
        }
    }
}

// The table of output formats: every row makes what its word and extension promise.
#include "formats/output_format.h"
#include "model/fastener.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

TEST(OutputFormats, EveryRowNamesItsMainFileAfterThePart)
{
    TOutputContext context;
    context.Date = "24.05.1996";
    context.TemplateLines = platform::ReadLinesFile(SourceDir() + "data/TEX_.INC");
    const TFastener fastener = MakeFastener(*FindFastener("M8S"), 25.0f);
    for (const TOutputFormat* format : OutputFormats()) {
        EXPECT_EQ(FindOutputFormat(format->Word), format);
        const TOutput output = format->Make(fastener, context);
        ASSERT_FALSE(output.Files.empty()) << format->Word;
        EXPECT_EQ(output.Files.front().Name, "M8S" + std::string(format->Extension))
            << format->Word;
        for (const platform::TOutputFile& file : output.Files)
            EXPECT_FALSE(file.Bytes.empty()) << file.Name;
    }
    EXPECT_EQ(FindOutputFormat("POV"), nullptr);
}

// The STEP files of every type of the table, a threaded part in words and as faceted B-rep, and
// every standard step/ draws exactly, pinned byte for byte by their SHA-256: whatever makes the
// writer faster leaves its files as they were.
#include "base/sha256.h"
#include "formats/output_format.h"
#include "model/dimension_table.h"
#include "standard/iso_designation.h"

#include <gtest/gtest.h>

namespace {

struct TStepGolden {
    const char* Name;
    float Length; // of a table's bolt; 0 for the others
    const char* Sha256;
};

// Plain, at the longest length each type has: the most digits.
constexpr TStepGolden kTableGoldens[] = {
    {"M16B", 150.0f, "481f262c6f1ac281b5d476c9175ba3b2dd0b24e9393855505016222e44b3e963"},
    {"M16I", 150.0f, "520a25e6afd53dcabd5c9e255b7d19aefe9fafc8ecfecdf47125e605a40dfe99"},
    {"M16M", 0.0f, "dd017efa2166e31d38fe203e6e72833b18f6150ad97aada16a8f2d187ce36923"},
    {"M16W", 0.0f, "02b3a80e0fcc304cb9c47a6549735b284622b475f9e9ac20661673cf1aefde3e"},
    {"M10S", 150.0f, "a3b1303ba63eea78554074593363b670d4e5bb097795c6f526622553e264daa8"},
    {"M10B", 35.0f, "ab2de7adaea29882f00472f2f2958131c1f9533de5328d1ec9c2dbdd2bfa54fd"},
};

constexpr TStepGolden kIsoGoldens[] = {
    {"ISO4014-M24x240", 0.0f, "4eddd2977d53bf19554ea4329cb184ffaa41711ac429e01eda323a57994b8c78"},
    {"ISO4017-M10x35", 0.0f, "b61a5cc36d175882db6e87906d6b9df3848845b6abd15526ce0e0f4dcf745fd9"},
    {"ISO4762-M24x200", 0.0f, "02187d0f6f57a447c666fc6ce2c2e6b307eb2ba87431ffb5f48d9de61946f8e0"},
    {"ISO4032-M10", 0.0f, "0258ce161b93d6c962c7b8c59bca2fb01c007a03d824a0b0334d9183d2a2eabf"},
    {"ISO7089-10", 0.0f, "e3036ef3c904e2aac4d7f2dbe2df160888620782cf6ae70c5436f7aeaf1316ee"},
    {"ISO7090-10", 0.0f, "66c872cb6559def1d3ce99cc89c6af422a82932865c1008a860c72b32e041e90"},
    {"ISO7093-10", 0.0f, "747f2343fe6d9720ddb6b399720070b605b1758c2383da18b6192a6f56bff5e2"},
    {"ISO4161-M10", 0.0f, "e8edcdd961c0bb44e37a38d20f961daae3be8a11e28914d0a5cfa360b47637c4"},
    {"ISO4162-M10x40", 0.0f, "711f6ab08fac2029a5fd071bb1fb9696de7b957117efb1bb36eefb2a9b540758"},
};

std::string StepSha256(const TPartRequest& request, const TOutputContext& context)
{
    const TOutput output = MakeOutput(*FindOutputFormat("step"), request, context);
    return Sha256Hex(platform::WholeBytes(output.Files.front()));
}

TPartRequest TableRequest(const TStepGolden& golden, const TOutputContext& context)
{
    return PartRequestOf(MakeFastener(*FindFastener(golden.Name), golden.Length), context);
}

TEST(StepGolden, TheTablesPartsKeepTheirBytes)
{
    const TOutputContext context;
    for (const TStepGolden& golden : kTableGoldens)
        EXPECT_EQ(StepSha256(TableRequest(golden, context), context), golden.Sha256) << golden.Name;
}

TEST(StepGolden, AThreadedPartKeepsItsBytesInWordsAndFaceted)
{
    TOutputContext context;
    context.Thread.Mode = TThreadMode::Iso;
    const TStepGolden inWords = {
        "M10B", 35.0f, "b5b9517928641db2b34123a1f8ff4de14b545d74dfbec8c50e97a96abef2bca1"};
    EXPECT_EQ(StepSha256(TableRequest(inWords, context), context), inWords.Sha256);
    // The faceted nut at 8 segments, as `--segments 8` makes it: 2,478 reals, the points' from
    // floats.
    context.StepThread = TStepThread::Faceted;
    context.Segments = 8;
    context.Thread.SegmentsPerTurn = 8;
    const TStepGolden faceted = {
        "M6M", 0.0f, "bff0d08ac3e73fa82ef375912718715de900ebb41f280804a111b2d55f439c0b"};
    EXPECT_EQ(StepSha256(TableRequest(faceted, context), context), faceted.Sha256);
}

TEST(StepGolden, TheStandardPartsKeepTheirBytes)
{
    for (const TStepGolden& golden : kIsoGoldens)
        EXPECT_EQ(StepSha256(StandardPartRequest(ParseIsoName(golden.Name), {}, 60), {}),
                  golden.Sha256)
            << golden.Name;
}

} // namespace

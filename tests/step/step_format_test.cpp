// The STEP row of the format table, as torvex-cli and the catalogue use it: the part's file
// read back by Open CASCADE, named as the part, the thread in words or faceted.
#include "formats/output_format.h"
#include "model/dimension_table.h"
#include "occt_step_reader.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

struct TStepRun {
    TStepReadBack Read;
    std::string FileName;
    std::size_t Triangles = 0; // of the part's mesh
};

TStepRun WriteAndRead(const TPartRequest& request, const TOutputContext& context)
{
    TTempDir dir;
    const TOutput output = MakeOutput(*FindOutputFormat("step"), request, context);
    const std::string path = dir.File(output.Files.front().Name);
    WriteFileText(path, platform::WholeBytes(output.Files.front()));
    return {ReadStepFile(path), output.Files.front().Name, output.Part->Solid.Measures().Triangles};
}

void ExpectOneValidSolid(const TStepReadBack& read)
{
    EXPECT_TRUE(read.Read) << read.Faults;
    EXPECT_EQ(read.Solids, 1);
    EXPECT_TRUE(read.Valid);
    EXPECT_EQ(read.FreeEdges, 0);
    EXPECT_EQ(read.LengthUnit, "millimetre");
}

TEST(StepFormat, AThreadedPartIsItsExactPlainSolidWithTheThreadInWords)
{
    TOutputContext context;
    context.Thread.Mode = TThreadMode::Iso;
    const TStepRun run =
        WriteAndRead({MakeFastener(*FindFastener("M10B"), 35.0f), context.Thread}, context);
    ExpectOneValidSolid(run.Read);
    EXPECT_EQ(run.FileName, "M10B-35.step");
    EXPECT_EQ(run.Read.ProductName, "M10B-35");
    EXPECT_EQ(run.Read.ProductDescription, "M10x1.5-6g");
    // Exact: a few dozen faces, not one a triangle.
    EXPECT_LT(run.Read.Faces, 100);
}

TEST(StepFormat, FacetedOnAskHoldsTheThreadedMesh)
{
    TOutputContext context;
    context.Thread.Mode = TThreadMode::Iso;
    context.Thread.SegmentsPerTurn = 12;
    context.Segments = 12;
    context.StepThread = TStepThread::Faceted;
    const TStepRun run =
        WriteAndRead({MakeFastener(*FindFastener("M6M"), 0.0f), context.Thread, 12}, context);
    ExpectOneValidSolid(run.Read);
    EXPECT_EQ(run.Read.ProductDescription, "M6x1-6H");
    EXPECT_EQ(static_cast<std::size_t>(run.Read.Faces), run.Triangles);
}

TEST(StepFormat, AStandardPartIsNamedByItsDesignation)
{
    const TStepRun run =
        WriteAndRead(StandardPartRequest(ParseIsoName("ISO4032-M10"), {}, 24), TOutputContext{});
    ExpectOneValidSolid(run.Read);
    EXPECT_EQ(run.FileName, "ISO4032-M10.step");
    EXPECT_EQ(run.Read.ProductName, "Hexagon nut ISO 4032 - M10");
}

// The standard parts step/ draws go as exact B-rep too, whatever the mesh's segments: a few
// dozen faces of the mesh's volume within its chords, and none of the faceted form's polygons.
TEST(StepFormat, AStandardPartIsItsExactPlainSolid)
{
    for (const char* name : {"ISO4017-M10x35", "ISO4762-M8x20", "ISO4032-M10", "ISO7090-10",
                             "ISO10642-M10x40", "ISO7380-M8x20", "ISO4026-M8x10", "ISO4027-M8x10",
                             "ISO4028-M8x10", "ISO4029-M8x10", "DIN976-M10x1000"}) {
        SCOPED_TRACE(name);
        const TPartRequest request = StandardPartRequest(ParseIsoName(name), {}, 24);
        const TStepRun run = WriteAndRead(request, TOutputContext{});
        ExpectOneValidSolid(run.Read);
        EXPECT_LT(run.Read.Faces, 100);
        EXPECT_LT(static_cast<std::size_t>(run.Read.Faces), run.Triangles);
        const TOutput output = MakeOutput(*FindOutputFormat("step"), request, TOutputContext{});
        const std::string bytes = platform::WholeBytes(output.Files.front());
        EXPECT_EQ(bytes.find("POLY_LOOP"), std::string::npos);
        EXPECT_EQ(bytes.find("FACETED_BREP"), std::string::npos);
        EXPECT_NE(bytes.find("MANIFOLD_SOLID_BREP"), std::string::npos);
    }
}

} // namespace

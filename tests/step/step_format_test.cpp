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
    std::string Text;          // the file's
};

TStepRun WriteAndRead(const TPartRequest& request, const TOutputContext& context)
{
    TTempDir dir;
    const TOutput output = MakeOutput(*FindOutputFormat("step"), request, context);
    const std::string path = dir.File(output.Files.front().Name);
    const std::string text = platform::WholeBytes(output.Files.front());
    WriteFileText(path, text);
    return {ReadStepFile(path), output.Files.front().Name, output.Part->Solid.Measures().Triangles,
            text};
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
// dozen faces of the mesh's volume within its chords.
TEST(StepFormat, AStandardPartIsItsExactPlainSolid)
{
    for (const char* name : {"ISO4017-M10x35", "ISO4762-M8x20", "ISO4032-M10", "ISO7090-10"}) {
        SCOPED_TRACE(name);
        const TStepRun run =
            WriteAndRead(StandardPartRequest(ParseIsoName(name), {}, 24), TOutputContext{});
        ExpectOneValidSolid(run.Read);
        EXPECT_LT(run.Read.Faces, 100);
        EXPECT_LT(static_cast<std::size_t>(run.Read.Faces), run.Triangles);
    }
}

// The slotted cheese head and the nut with its nylon ring go exact too, the nut's bodies as two
// solids named as its other files name them: no triangle of either mesh in the file.
TEST(StepFormat, TheCheeseHeadScrewAndTheNylocNutAreExactSolids)
{
    struct TCase {
        const char* Name;
        const char* Designation;
        std::vector<std::string> SolidNames; // empty: the one solid takes the designation
    };
    for (const TCase& c :
         {TCase{"ISO1207-M5x10", "Slotted cheese head screw ISO 1207 - M5 x 10", {}},
          TCase{"ISO7040-M10",
                "Prevailing torque type hexagon nut ISO 7040 - M10",
                {"metal nut", "nylon insert"}}}) {
        SCOPED_TRACE(c.Name);
        const TStepRun run =
            WriteAndRead(StandardPartRequest(ParseIsoName(c.Name), {}, 24), TOutputContext{});
        EXPECT_TRUE(run.Read.Read) << run.Read.Faults;
        EXPECT_TRUE(run.Read.Valid);
        EXPECT_EQ(run.Read.FreeEdges, 0);
        const std::size_t bodies = c.SolidNames.empty() ? 1 : c.SolidNames.size();
        EXPECT_EQ(static_cast<std::size_t>(run.Read.Solids), bodies);
        EXPECT_EQ(run.FileName, std::string(c.Name) + ".step");
        EXPECT_EQ(run.Read.ProductName, c.Designation);
        EXPECT_EQ(run.Read.SolidNames,
                  c.SolidNames.empty() ? std::vector<std::string>{c.Designation} : c.SolidNames);
        for (const char* faceted : {"FACETED_BREP", "POLY_LOOP"})
            EXPECT_EQ(run.Text.find(faceted), std::string::npos) << faceted;
        EXPECT_NE(run.Text.find("ADVANCED_BREP_SHAPE_REPRESENTATION"), std::string::npos);
        EXPECT_LT(run.Read.Faces, 100);
    }
}

} // namespace

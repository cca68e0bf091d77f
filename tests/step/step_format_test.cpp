// The STEP row of the format table, as torvex-cli and the catalogue use it: the part's file
// read back by Open CASCADE, named as the part, the thread in words or faceted.
#include "formats/output_format.h"
#include "model/dimension_table.h"
#include "occt_step_reader.h"
#include "solid/mesh_measures.h"
#include "step_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <map>

namespace {

struct TStepRun {
    TStepReadBack Read;
    std::string FileName;
    std::size_t Triangles = 0;       // of the part's mesh
    std::string Text;                // the file's
    std::vector<double> BodyVolumes; // of the part's mesh, body by body
};

double BodyVolume(const TMesh& mesh, const TBodyRange& body)
{
    double sixTimes = 0.0;
    for (std::size_t i = body.FirstTriangle; i < body.FirstTriangle + body.Triangles; ++i) {
        const TTriangle& t = mesh.Triangles[i];
        sixTimes += SixTimesTetrahedronVolume(mesh.Points[t.A], mesh.Points[t.B], mesh.Points[t.C]);
    }
    return sixTimes / 6.0;
}

TStepRun WriteAndRead(const TPartRequest& request, const TOutputContext& context)
{
    TTempDir dir;
    const TOutput output = MakeOutput(*FindOutputFormat("step"), request, context);
    const std::string path = dir.File(output.Files.front().Name);
    const std::string text = platform::WholeBytes(output.Files.front());
    WriteFileText(path, text);
    std::vector<double> volumes;
    for (const TBodyRange& body : output.Part->Solid.Bodies())
        volumes.push_back(BodyVolume(output.Part->Solid.Mesh(), body));
    return {ReadStepFile(path), output.Files.front().Name, output.Part->Solid.Measures().Triangles,
            text, volumes};
}

void ExpectOneValidSolid(const TStepReadBack& read)
{
    EXPECT_TRUE(read.Read) << read.Faults;
    EXPECT_EQ(read.Solids, 1);
    EXPECT_TRUE(read.Valid);
    EXPECT_EQ(read.FreeEdges, 0);
    EXPECT_EQ(read.LengthUnit, "millimetre");
}

// One valid closed solid for each body, named as given, of the body's mesh volume within
// `share` of it, taken by the reader without a repair.
void ExpectBodySolids(const TStepRun& run, const std::vector<std::string>& names, double share)
{
    EXPECT_TRUE(run.Read.Read) << run.Read.Faults;
    EXPECT_EQ(run.Read.Warnings, "");
    EXPECT_TRUE(run.Read.Valid);
    EXPECT_EQ(run.Read.FreeEdges, 0);
    EXPECT_EQ(run.Read.SolidNames, names);
    ASSERT_EQ(run.Read.EachSolid.size(), names.size());
    ASSERT_EQ(run.BodyVolumes.size(), names.size());
    for (std::size_t b = 0; b < names.size(); ++b) {
        SCOPED_TRACE(names[b]);
        EXPECT_TRUE(run.Read.EachSolid[b].Valid);
        EXPECT_EQ(run.Read.EachSolid[b].FreeEdges, 0);
        EXPECT_NEAR(run.Read.EachSolid[b].Volume / run.BodyVolumes[b], 1.0, share);
    }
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

// An ISO thread of 12 segments a turn, asked for as the faceted mesh.
TOutputContext FacetedThreadContext()
{
    TOutputContext context;
    context.Thread.Mode = TThreadMode::Iso;
    context.Thread.SegmentsPerTurn = 12;
    context.Segments = 12;
    context.StepThread = TStepThread::Faceted;
    return context;
}

TEST(StepFormat, FacetedOnAskHoldsTheThreadedMesh)
{
    const TOutputContext context = FacetedThreadContext();
    const TStepRun run =
        WriteAndRead({MakeFastener(*FindFastener("M6M"), 0.0f), context.Thread, 12}, context);
    ExpectOneValidSolid(run.Read);
    EXPECT_EQ(run.Read.ProductDescription, "M6x1-6H");
    EXPECT_EQ(static_cast<std::size_t>(run.Read.Faces), run.Triangles);
}

// The nut with its nylon ring, threaded and faceted: each body a closed shell of its own, which
// the reader takes as it is, named as the part's other files name the body.
TEST(StepFormat, FacetedOnAskHoldsEachBodyAsASolidOfItsOwn)
{
    const TOutputContext context = FacetedThreadContext();
    const TStepRun run =
        WriteAndRead(StandardPartRequest(ParseIsoName("ISO7040-M10"), context.Thread, 12), context);
    ExpectBodySolids(run, {"metal nut", "nylon insert"}, 1e-6);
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
        // The mesh's 24 segments cut inside its circles by a few hundredths of their area.
        const std::vector<std::string> names =
            c.SolidNames.empty() ? std::vector<std::string>{c.Designation} : c.SolidNames;
        ExpectBodySolids(run, names, 0.03);
        EXPECT_EQ(run.FileName, std::string(c.Name) + ".step");
        EXPECT_EQ(run.Read.ProductName, c.Designation);
        EXPECT_LT(run.Read.Faces, 100);
        // One product, a MANIFOLD_SOLID_BREP for each body and nothing faceted; every number a
        // REAL but the protocol's year and the context's dimension count.
        std::map<std::string, std::size_t> entities;
        for (const TStepInstance& instance : StepInstances(run.Text)) {
            ++entities[instance.Entity];
            const bool integers = instance.Entity == "APPLICATION_PROTOCOL_DEFINITION" ||
                                  instance.Entity == "GEOMETRIC_REPRESENTATION_CONTEXT";
            for (const std::string& token : instance.Numbers)
                EXPECT_TRUE(IsStepReal(token) || (integers && IsStepInteger(token)))
                    << instance.Entity << ": " << token;
        }
        EXPECT_EQ(entities["PRODUCT"], 1u);
        EXPECT_EQ(entities["MANIFOLD_SOLID_BREP"], names.size());
        EXPECT_EQ(entities["ADVANCED_BREP_SHAPE_REPRESENTATION"], 1u);
        for (const char* faceted :
             {"FACETED_BREP", "POLY_LOOP", "FACETED_BREP_SHAPE_REPRESENTATION"})
            EXPECT_EQ(entities.count(faceted), 0u) << faceted;
    }
}

} // namespace

// What every writer owes: the same bytes from the same mesh, no byte from a broken one, and a
// file that an independent reader (assimp) loads with every triangle, still facing outward.
#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_pov_mesh2.h"
#include "formats/mesh_to_stl.h"
#include "mesh_readers.h"
#include "sample_meshes.h"
#include "support/temp_dir.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

struct TFormat {
    const char* Extension;
    std::function<std::string(const TMesh&, const std::string&)> Write;
    bool AssimpReads;
    double ScaleToMillimetres; // the reader's unit in mm
};

const TFormat Formats[] = {
    {"stl", [](const TMesh& m, const std::string& n) { return MeshToStl(m, n); }, true, 1.0},
    {"obj", [](const TMesh& m, const std::string& n) { return MeshToObj(m, n); }, true, 1.0},
    {"glb", [](const TMesh& m, const std::string& n) { return MeshToGlb(m, n); }, true, 1000.0},
    {"3mf",
     [](const TMesh& m, const std::string& n) {
         return MeshTo3mf(m, {n, n + "-1", "Test part " + n, "Torvex 1.5"});
     },
     true, 1.0},
    {"inc", [](const TMesh& m, const std::string& n) { return MeshToPovMesh2(m, n); }, false, 1.0},
};

// What CTest shows of a case: the extension, not the object's bytes.
void PrintTo(const TFormat& format, std::ostream* out)
{
    *out << format.Extension;
}

void ExpectAssimpReadsBack(const TFormat& format)
{
    SCOPED_TRACE(format.Extension);
    struct TCase {
        const char* Label;
        TMesh Mesh;
    };
    const TCase cases[] = {{"ring", SquareRing(6)}, {"bolt", BoltSizedSolid(60, 35.0f)}};
    TTempDir dir;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string path = dir.File(std::string(c.Label) + "." + format.Extension);
        WriteFileText(path, format.Write(c.Mesh, "M10B"));
        const TReadMesh read = ReadWithAssimp(path);
        ASSERT_EQ(read.Error, "");
        EXPECT_EQ(read.MeshCount, 1u);
        EXPECT_EQ(read.Mesh.Triangles.size(), c.Mesh.Triangles.size());
        const double scale = format.ScaleToMillimetres;
        const double volume = SignedVolume(read.Mesh.Points, read.Mesh.Triangles);
        const double expected = SignedVolume(c.Mesh.Points, c.Mesh.Triangles);
        EXPECT_GT(expected, 0.0);
        EXPECT_NEAR(volume * scale * scale * scale, expected, 1e-4 * expected);
    }
}

class EveryFormat : public testing::TestWithParam<TFormat> {};

TEST_P(EveryFormat, GivesTheSameBytesTwiceAndOtherBytesForAnotherMesh)
{
    const TMesh mesh = BoltSizedSolid(60, 35.0f);
    const std::string first = GetParam().Write(mesh, "M10B");
    EXPECT_EQ(first, GetParam().Write(mesh, "M10B"));
    TMesh moved = mesh;
    moved.Points[7].Z += 0.5f;
    EXPECT_NE(first, GetParam().Write(moved, "M10B"));
}

TEST_P(EveryFormat, RefusesACoordinateThatIsNotFinite)
{
    for (float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()}) {
        TMesh mesh = SquareRing(6);
        mesh.Points[5].Y = bad;
        EXPECT_THROW(GetParam().Write(mesh, "M10B"), std::domain_error) << bad;
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, EveryFormat, testing::ValuesIn(Formats),
                         [](const testing::TestParamInfo<TFormat>& info) {
                             return std::string(info.param.Extension);
                         });

} // namespace

// assimp reads no POV-Ray include files; POV-Ray itself checks those.
TEST(EveryMeshFormat, AssimpLoadsEveryTriangleFacingOutward)
{
    for (const TFormat& format : Formats) {
        if (format.AssimpReads)
            ExpectAssimpReadsBack(format);
    }
}

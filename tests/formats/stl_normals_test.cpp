// STL normals, which the writer works out a block of facets at a time, against one facet at a
// time: the bytes of every facet's normal, on real solids, threaded and plain, whose facet
// counts end at many places of a block, and on small rings.
#include "formats/mesh_to_stl.h"
#include "model/dimension_table.h"
#include "model/fastener.h"
#include "sample_meshes.h"
#include "support/block_solids.h"
#include "thread/threaded_solid.h"
#include "written.h"

#include <array>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// (B − A) × (C − A) in double, divided by its length and rounded to single; zero without area.
std::array<float, 3> NormalOneByOne(const TPoint3& a, const TPoint3& b, const TPoint3& c)
{
    const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
    const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0.0)
        return {0.0f, 0.0f, 0.0f};
    return {float(nx / length), float(ny / length), float(nz / length)};
}

// Every facet's first twelve bytes are its normal as worked out one facet at a time.
void ExpectTheNormalsOneByOne(const TMesh& mesh, const std::string& label)
{
    const std::string bytes = Written(WriteStl, mesh, Named("PART"));
    ASSERT_EQ(bytes.size(), 84 + 50 * mesh.Triangles.size()) << label;
    for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
        const TTriangle& t = mesh.Triangles[i];
        const std::array<float, 3> normal =
            NormalOneByOne(mesh.Points[t.A], mesh.Points[t.B], mesh.Points[t.C]);
        char expected[12];
        std::memcpy(expected, normal.data(), sizeof expected);
        ASSERT_EQ(bytes.substr(84 + 50 * i, 12), std::string(expected, sizeof expected))
            << label << ", facet " << i << " of " << mesh.Triangles.size();
    }
}

TEST(StlNormals, OfARealSolidAreTheBytesOfOneFacetAtATime)
{
    for (const TBlockSolidCase& c : kBlockSolids)
        ExpectTheNormalsOneByOne(BuildBlockSolid(c), BlockSolidLabel(c));
}

// A solid's facets come in pairs; rings of 24 to 56 facets end a first block at each of these.
TEST(StlNormals, OfASolidSmallerThanABlockAreTheBytesOfOneFacetAtATime)
{
    for (const int segments : {3, 4, 5, 7})
        ExpectTheNormalsOneByOne(SquareRing(segments), "ring of " + std::to_string(segments));
}

} // namespace

// The triangle pass, which works a block of triangles at a time, against one triangle at a
// time: the volume bit for bit and the first fault at its place, on real solids, threaded and
// plain, and on pieces of them that end inside a block.
#include "solid/mesh_measures.h"
#include "solid/triangle_scan.h"
#include "solid_cases.h"
#include "support/block_solids.h"
#include "thread/threaded_solid.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// The first `count` triangles of the mesh, over all its points.
TMesh FirstTriangles(const TMesh& mesh, std::size_t count)
{
    TMesh piece;
    piece.Points = mesh.Points;
    piece.Triangles.assign(mesh.Triangles.begin(),
                           mesh.Triangles.begin() + static_cast<std::ptrdiff_t>(count));
    return piece;
}

// Six times the volume of the first `count` triangles, added one by one in triangle order.
double SixTimesVolumeOneByOne(const TMesh& mesh, std::size_t count)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const TTriangle& t = mesh.Triangles[i];
        sum += SixTimesTetrahedronVolume(mesh.Points[t.A], mesh.Points[t.B], mesh.Points[t.C]);
    }
    return sum;
}

void ExpectTheVolumeOneByOne(const TMesh& mesh, const std::string& label)
{
    const TTriangleScan scan = ScanTriangles(mesh);
    EXPECT_FALSE(scan.Fault) << label << ": " << DescribeSolidFault(*scan.Fault);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(scan.SixTimesVolume),
              std::bit_cast<std::uint64_t>(SixTimesVolumeOneByOne(mesh, mesh.Triangles.size())))
        << label << ", " << mesh.Triangles.size() << " triangles: " << scan.SixTimesVolume;
}

TEST(TriangleScan, SumsTheVolumeOfARealSolidBitForBitAsOneByOne)
{
    for (const TBlockSolidCase& c : kBlockSolids) {
        const TMesh mesh = BuildBlockSolid(c);
        ExpectTheVolumeOneByOne(mesh, BlockSolidLabel(c));
    }
}

// Pieces that end before, at and after a block's end.
TEST(TriangleScan, SumsAPieceEndingInsideABlockAsOneByOne)
{
    const TMesh mesh = BuildBlockSolid({"M10B", 35.0f, TThreadMode::Iso, 60});
    for (const std::size_t count : {1u, 2u, 3u, 5u, 63u, 64u, 65u, 127u, 128u, 129u, 191u, 1001u})
        ExpectTheVolumeOneByOne(FirstTriangles(mesh, count), "M10B iso");
}

// A triangle without area, or with a point that does not exist, anywhere in a block: the
// fault names that triangle, not another of its block.
TEST(TriangleScan, NamesTheFirstFaultyTriangleWhereverItLiesInItsBlock)
{
    const TMesh solid = BuildBlockSolid({"M16M", 0.0f, TThreadMode::Iso, 17});
    const auto missing = static_cast<std::uint32_t>(solid.Points.size());
    for (const std::size_t at : {0u, 1u, 62u, 63u, 64u, 65u, 100u, 129u}) {
        TMesh flat = FirstTriangles(solid, 200);
        flat.Triangles[at].C = flat.Triangles[at].A;
        const auto triangle = static_cast<std::uint32_t>(at);
        EXPECT_EQ(ScanTriangles(flat).Fault, (TSolidFault{TSolidFaultKind::ZeroArea, triangle}));
        TMesh unknown = FirstTriangles(solid, 200);
        unknown.Triangles[at].B = missing;
        EXPECT_EQ(ScanTriangles(unknown).Fault,
                  (TSolidFault{TSolidFaultKind::NoSuchPoint, triangle}));
    }
}

} // namespace

// The measures of a known box: volume, box, triangle count and steel mass.
#include "solid/mesh_measures.h"

#include <gtest/gtest.h>

namespace {

// A 10 × 20 × 5 mm box from (-5, 0, 1), its triangles facing outwards.
TMesh Box()
{
    TMesh mesh;
    for (int corner = 0; corner < 8; ++corner)
        mesh.Points.push_back(
            {corner & 1 ? 5.0f : -5.0f, corner & 2 ? 20.0f : 0.0f, corner & 4 ? 6.0f : 1.0f});
    const std::uint32_t quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& q : quads) {
        mesh.Triangles.push_back({q[0], q[1], q[2]});
        mesh.Triangles.push_back({q[0], q[2], q[3]});
    }
    return mesh;
}

TEST(MeshMeasures, OfABox)
{
    const TMeshMeasures measures = MeasureMesh(Box());
    EXPECT_EQ(measures.Triangles, 12u);
    EXPECT_DOUBLE_EQ(measures.Volume, 1000.0);
    EXPECT_DOUBLE_EQ(measures.Mass, 7.85);
    EXPECT_EQ(measures.Box.Min, (TPoint3{-5.0f, 0.0f, 1.0f}));
    EXPECT_EQ(measures.Box.Max, (TPoint3{5.0f, 20.0f, 6.0f}));
    EXPECT_DOUBLE_EQ(SteelMass(Box()), 7.85);
}

TEST(MeshMeasures, InsideOutIsNegative)
{
    TMesh mesh = Box();
    for (TTriangle& t : mesh.Triangles)
        std::swap(t.B, t.C);
    EXPECT_DOUBLE_EQ(SignedVolume(mesh), -1000.0);
}

} // namespace

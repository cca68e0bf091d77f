// The mesh primitives: reflections and their negative zeros, vertex and triangle order of the
// writers, Revolve's rings and counts, and the two profile radii.
#include "raw_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

bool SameBits(const TPoint3& a, const TPoint3& b)
{
    return std::signbit(a.X) == std::signbit(b.X) && std::signbit(a.Y) == std::signbit(b.Y) &&
           std::signbit(a.Z) == std::signbit(b.Z) && a.X == b.X && a.Y == b.Y && a.Z == b.Z;
}

std::vector<std::string> Written(std::function<void(TTriangleSink&)> write)
{
    return OperationLines("M10S", 20.0f,
                          [&](TTriangleSink& sink, const TFastener&) { write(sink); });
}

} // namespace

TEST(MeshPrimitives, MirrorPointNegatesTheChosenCoordinates)
{
    struct Case {
        const char* axis;
        TPoint3 expected;
    };
    const TPoint3 p = {1.0f, 2.0f, 3.0f};
    for (const Case& c : {Case{"x", {1, -2, 3}}, Case{"y", {-1, 2, 3}}, Case{"xy", {-1, -2, 3}},
                          Case{"z", {1, 2, 3}}, Case{"", {1, 2, 3}}, Case{"X", {1, 2, 3}}})
        EXPECT_TRUE(SameBits(mesh::MirrorPoint(p, c.axis), c.expected)) << "axis " << c.axis;

    const TPoint3 onAxis = mesh::MirrorPoint({0.0f, 2.0f, 3.0f}, "y");
    EXPECT_TRUE(std::signbit(onAxis.X)) << "a negated 0 is negative zero";
    const TPoint3 origin = mesh::MirrorPoint({0.0f, 0.0f, 0.0f}, "xy");
    EXPECT_TRUE(std::signbit(origin.X) && std::signbit(origin.Y) && !std::signbit(origin.Z));
}

TEST(MeshPrimitives, MirroredTrianglesKeepTheirFacing)
{
    const TPoint3 p1 = {0.0f, 1.0f, 0.0f}, p2 = {2.0f, 0.0f, 0.0f}, p3 = {3.0f, 4.0f, 5.0f};
    // One axis: the reflections of P1, P3, P2; the half turn: of P1, P2, P3.
    auto lines = Written([&](TTriangleSink& sink) {
        mesh::WriteMirroredTriangle(sink, p1, p2, p3, "y");
        mesh::WriteMirroredTriangle(sink, p1, p2, p3, "x");
        mesh::WriteMirroredTriangle(sink, p1, p2, p3, "xy");
    });
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0],
              "-0.0000  1.0000  0.0000  -3.0000  4.0000  5.0000  -2.0000  0.0000  0.0000");
    EXPECT_EQ(lines[1],
              "0.0000  -1.0000  0.0000  3.0000  -4.0000  5.0000  2.0000  -0.0000  0.0000");
    EXPECT_EQ(lines[2],
              "-0.0000  -1.0000  0.0000  -2.0000  -0.0000  0.0000  -3.0000  -4.0000  5.0000");
}

TEST(MeshPrimitives, QuadsSplitAlongTheFirstDiagonal)
{
    const TPoint3 p1 = {0, 0, 0}, p2 = {1, 0, 0}, p3 = {1, 1, 0}, p4 = {0, 1, 0};
    auto lines = Written([&](TTriangleSink& sink) {
        mesh::WriteQuad(sink, p1, p2, p3, p4);
        mesh::WriteMirroredQuad(sink, p1, p2, p3, p4, "x");
    });
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "0.0000  0.0000  0.0000  1.0000  0.0000  0.0000  1.0000  1.0000  0.0000");
    EXPECT_EQ(lines[1], "0.0000  0.0000  0.0000  1.0000  1.0000  0.0000  0.0000  1.0000  0.0000");
    EXPECT_EQ(lines[2],
              "0.0000  -0.0000  0.0000  1.0000  -1.0000  0.0000  1.0000  -0.0000  0.0000");
    EXPECT_EQ(lines[3],
              "0.0000  -0.0000  0.0000  0.0000  -1.0000  0.0000  1.0000  -1.0000  0.0000");
}

TEST(MeshPrimitives, RotateZTurnsCounterclockwiseAndKeepsZ)
{
    const TPoint3 turned = mesh::RotateZ({1.0f, 0.0f, 5.0f}, kPi / 2.0);
    EXPECT_NEAR(turned.X, 0.0f, 1e-7f);
    EXPECT_EQ(turned.Y, 1.0f);
    EXPECT_EQ(turned.Z, 5.0f);
    const TPoint3 back = mesh::RotateZ({0.0f, 2.0f, -1.0f}, -kPi / 2.0);
    EXPECT_EQ(back.X, 2.0f);
    EXPECT_NEAR(back.Y, 0.0f, 1e-7f);
    EXPECT_EQ(back.Z, -1.0f);
}

TEST(MeshPrimitives, RevolveWritesCapsAndBandsSegmentBySegment)
{
    struct Case {
        const char* flags;
        std::size_t points;
        std::size_t triangles;
    };
    for (const Case& c : {Case{"110", 3, 300}, Case{"010", 5, 480}, Case{"100", 5, 60},
                          Case{"110", 20, 60 * 39}, Case{"010", 1, 0}}) {
        std::vector<TProfilePoint> profile(c.points);
        for (std::size_t i = 0; i < c.points; ++i)
            profile[i] = {1.0f + i, static_cast<float>(i)};
        auto lines = Written(
            [&](TTriangleSink& sink) { mesh::Revolve(sink, 2 * kPi, 0, 60, c.flags, profile); });
        EXPECT_EQ(lines.size(), c.triangles) << c.flags << " with " << c.points << " points";
    }
}

TEST(MeshPrimitives, RevolvePinsItsVertexOrder)
{
    const std::vector<TProfilePoint> profile = {{2.0f, 1.0f}, {2.0f, 3.0f}};
    auto lines =
        Written([&](TTriangleSink& sink) { mesh::Revolve(sink, 2 * kPi, 0, 4, "110", profile); });
    ASSERT_EQ(lines.size(), 12u);
    // The cap: the axis point, the first profile point turned by one step, the same at Start.
    EXPECT_EQ(lines[0], "0.0000  0.0000  1.0000  0.0000  2.0000  1.0000  2.0000  0.0000  1.0000");
    // The band: (ring1[i], ring1[i+1], ring0[i]), then (ring0[i], ring1[i+1], ring0[i+1]).
    EXPECT_EQ(lines[1], "0.0000  2.0000  1.0000  0.0000  2.0000  3.0000  2.0000  0.0000  1.0000");
    EXPECT_EQ(lines[2], "2.0000  0.0000  1.0000  0.0000  2.0000  3.0000  2.0000  0.0000  3.0000");
    // The last ring is turned by the full sweep, not copied from the first: tiny negative Y.
    EXPECT_EQ(lines[9],
              "0.0000  0.0000  1.0000  2.0000  -0.0000  1.0000  -0.0000  -2.0000  1.0000");
}

TEST(MeshPrimitives, RevolveHonoursStartAndSweep)
{
    const std::vector<TProfilePoint> profile = {{1.0f, 0.0f}};
    auto lines =
        Written([&](TTriangleSink& sink) { mesh::Revolve(sink, kPi, kPi / 2, 2, "100", profile); });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "0.0000  0.0000  0.0000  -1.0000  0.0000  0.0000  0.0000  1.0000  0.0000");
    EXPECT_EQ(lines[1],
              "0.0000  0.0000  0.0000  -0.0000  -1.0000  0.0000  -1.0000  0.0000  0.0000");
}

TEST(MeshPrimitives, HexRayXMeetsTheHexagonSide)
{
    EXPECT_NEAR(mesh::HexRayX(kPi / 3, 4.0), 2.0, 1e-12);
    EXPECT_NEAR(mesh::HexRayX(kPi / 6, 4.0), 3.0, 1e-12);
    // Near the corner (R, 0) the ray meets the side right at the corner.
    EXPECT_NEAR(mesh::HexRayX(1e-6, 4.0), 4.0, 1e-5);
}

TEST(MeshPrimitives, SlottedHeadRadiusFollowsTheSideAndTheRounding)
{
    const double phi = kPi / 45;
    for (const char* name : {"M6S", "M8S", "M10S"}) {
        const TFastenerRecord dims = *FindFastener(name);
        const double d = dims.HeadDiameter, h = dims.HeadHeight;
        const double e = dims.ExtraSize, t = std::tan(phi);
        ASSERT_GT(h, 2 * e);
        EXPECT_NEAR(mesh::SlottedHeadRadius(dims, 0.0, phi), 0.5 * d, 1e-12) << name;
        const double touch = e * std::sin(phi) + h - e;
        EXPECT_NEAR(mesh::SlottedHeadRadius(dims, h, phi), 0.5 * d - touch * t - e * std::cos(phi),
                    1e-12)
            << name;
        // Where the rounding starts both branches give the side's radius.
        EXPECT_NEAR(mesh::SlottedHeadRadius(dims, touch + 0.0011, phi),
                    mesh::SlottedHeadRadius(dims, touch + 0.0009, phi), 1e-4)
            << name;
    }
}

// The B-rep's own checks find a loop that breaks, an edge used twice one way or never the other,
// an edge off its face and a plane face turned inside out; the rim's B-spline keeps within its
// tolerance of the true curve.
#include "model/fastener.h"
#include "standard/iso_designation.h"
#include "step/brep.h"
#include "step/fastener_breps.h"
#include "step/iso_breps.h"
#include "step/spline_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <variant>

namespace {

TBrep Washer()
{
    return BuildWasherBrep(MakeFastener(*FindFastener("M10W"), 0.0f));
}

// The B-rep with its faces changed by `change` and its surfaces by `changeSurface`, the rest as
// it was.
TBrep Changed(const TBrep& brep, const std::function<void(std::vector<TBrepFace>&)>& change,
              const std::function<void(TSurface&)>& changeSurface = {})
{
    TBrep copy;
    for (const TVec3& p : brep.Vertices())
        copy.AddVertex(p);
    for (const TCurve& curve : brep.Curves())
        std::visit([&](const auto& kind) { copy.AddCurve(kind); }, curve);
    for (TSurface surface : brep.Surfaces()) {
        if (changeSurface)
            changeSurface(surface);
        copy.AddSurface(surface);
    }
    for (const TBrepEdge& edge : brep.Edges())
        copy.AddEdge(edge.Start, edge.End, edge.Curve);
    std::vector<TBrepFace> faces = brep.Faces();
    change(faces);
    for (TBrepFace& face : faces)
        copy.AddFace(std::move(face));
    return copy;
}

TEST(BrepCheck, PassesAWasher)
{
    const TBrep washer = Washer();
    EXPECT_EQ(washer.Faces().size(), 4u);
    EXPECT_EQ(FindTopologyFault(washer), std::nullopt);
    EXPECT_EQ(FindGeometryFault(washer, 1e-12), std::nullopt);
}

TEST(BrepCheck, FindsEveryEdgeUsedOtherThanOnceEachWay)
{
    // Face 0 is the bottom face: its outer circle (edge 1) and its hole (edge 0).
    const TBrep flipped = Changed(Washer(), [](std::vector<TBrepFace>& faces) {
        faces[0].Loops[0][0].Forward = !faces[0].Loops[0][0].Forward;
    });
    EXPECT_EQ(FindTopologyFault(flipped), "edge 1 is used twice forward");
    const TBrep open = Changed(Washer(), [](std::vector<TBrepFace>& faces) { faces.pop_back(); });
    EXPECT_EQ(FindTopologyFault(open), "edge 0 is never used backward");
}

TEST(BrepCheck, FindsALoopThatBreaks)
{
    TBrep brep;
    const std::uint32_t a = brep.AddVertex({0, 0, 0});
    const std::uint32_t b = brep.AddVertex({1, 0, 0});
    const std::uint32_t c = brep.AddVertex({0, 1, 0});
    const std::uint32_t ab = brep.AddEdge(a, b, brep.AddCurve(TLine{{0, 0, 0}, kAxisX}));
    const std::uint32_t ca = brep.AddEdge(c, a, brep.AddCurve(TLine{{0, 1, 0}, {0, -1, 0}}));
    brep.AddFace({brep.AddSurface(TPlane{}), true, {{{ab, true}, {ca, true}}}});
    EXPECT_EQ(FindTopologyFault(brep), "face 0 loop 0 breaks after edge 0");
}

TEST(BrepCheck, FindsAnEdgeOffItsFaceAndAFaceTurnedInsideOut)
{
    const TBrep lifted = Changed(Washer(), [](std::vector<TBrepFace>& faces) {
        // The top face's loops on the bottom face's plane.
        faces[2].Surface = faces[0].Surface;
    });
    EXPECT_EQ(FindGeometryFault(lifted, 1e-9), "edge 2 leaves the surface of face 2");
    const TBrep inverted = Changed(
        Washer(), [](std::vector<TBrepFace>& faces) { faces[0].SameSense = !faces[0].SameSense; });
    EXPECT_EQ(FindGeometryFault(inverted, 1e-9), "face 0 loop 0 turns the wrong way");
}

// The button head's dome is a sphere: its edges (the side's top, the flat top's edge and the
// seam) lie on it, and off it when it swells by a micrometre.
TEST(BrepCheck, FindsAnEdgeOffASphere)
{
    const TBrep screw = BuildIsoBrep(ParseIsoName("ISO7380-M8x20"));
    const auto isSphere = [](const TSurface& surface) {
        return std::holds_alternative<TSphere>(surface);
    };
    ASSERT_EQ(std::count_if(screw.Surfaces().begin(), screw.Surfaces().end(), isSphere), 1);
    EXPECT_EQ(FindGeometryFault(screw, 1e-11), std::nullopt);
    const TBrep swollen = Changed(
        screw, [](std::vector<TBrepFace>&) {},
        [](TSurface& surface) {
            if (auto* sphere = std::get_if<TSphere>(&surface))
                sphere->Radius += 1e-3;
        });
    const std::optional<std::string> fault = FindGeometryFault(swollen, 1e-6);
    ASSERT_NE(fault, std::nullopt);
    EXPECT_NE(fault->find("leaves the surface of face"), std::string::npos) << *fault;
}

TEST(SplineFit, KeepsWithinItsToleranceAndEndsOnTheCurve)
{
    // The wall of an M6 slot through a rim of 0.25 mm, and a whole half turn of a circle.
    const double h = 0.8, centre = 4.5, round = 0.25;
    const TParametricCurve rim{[=](double t) {
                                   const double r = centre + round * std::cos(t);
                                   return TVec3{std::sqrt(r * r - h * h), h, round * std::sin(t)};
                               },
                               [=](double t) {
                                   const double r = centre + round * std::cos(t);
                                   return TVec3{-r * round * std::sin(t) / std::sqrt(r * r - h * h),
                                                0.0, round * std::cos(t)};
                               },
                               std::numbers::pi / 45.0, std::numbers::pi / 2.0};
    const TParametricCurve circle{[](double t) {
                                      return TVec3{std::cos(t), std::sin(t), 0.0};
                                  },
                                  [](double t) {
                                      return TVec3{-std::sin(t), std::cos(t), 0.0};
                                  },
                                  0.0, std::numbers::pi};
    for (const TParametricCurve& curve : {rim, circle})
        for (const double tolerance : {1e-6, 1e-9}) {
            const TBSplineCurve spline = FitCubicSpline(curve, tolerance);
            EXPECT_LE(SplineDeviation(spline, curve), tolerance);
            // Between the measured points too.
            for (int s = 0; s <= 1000; ++s) {
                const double t = curve.From + (curve.To - curve.From) * s / 1000.0;
                ASSERT_LE(Length(PointOn(spline, t) - curve.Point(t)), 1.5 * tolerance) << t;
            }
            EXPECT_EQ(spline.Controls.front(), curve.Point(curve.From));
            EXPECT_EQ(spline.Controls.back(), curve.Point(curve.To));
            EXPECT_EQ(spline.Controls.size(), 2 * spline.Knots.size());
        }
}

} // namespace

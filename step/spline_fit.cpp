// Hermite pieces as one B-spline with double interior knots, refined until it is close enough.
#include "step/spline_fit.h"

#include <algorithm>
#include <cassert>

namespace {

// At most this many pieces: a smooth curve of a fastener's size needs a few dozen.
constexpr int kMaxPieces = 4096;

TBSplineCurve HermiteSpline(const TParametricCurve& curve, int pieces)
{
    TBSplineCurve spline;
    spline.Degree = 3;
    const double step = (curve.To - curve.From) / pieces;
    spline.Controls.push_back(curve.Point(curve.From));
    for (int i = 0; i <= pieces; ++i) {
        const double t = i == pieces ? curve.To : curve.From + step * i;
        const TVec3 p = curve.Point(t);
        const TVec3 lead = (step / 3.0) * curve.Derivative(t);
        // Each knot's two neighbouring control points; with equal steps their middle is the
        // curve's point, where the two pieces meet with one tangent.
        if (i > 0)
            spline.Controls.push_back(p - lead);
        if (i < pieces)
            spline.Controls.push_back(p + lead);
        spline.Knots.push_back(t);
        spline.Multiplicities.push_back(i == 0 || i == pieces ? 4 : 2);
    }
    spline.Controls.push_back(curve.Point(curve.To));
    // P0, then two per piece, then the last point: 2 · pieces + 2, as the knots ask.
    assert(spline.Controls.size() == static_cast<std::size_t>(2 * pieces + 2));
    return spline;
}

// Whether the Hermite pieces keep within `tolerance` of the curve at the points SplineDeviation
// measures: each piece is the Bézier curve of its ends and their tangents, evaluated directly.
// Too few pieces are told at their first point too far.
bool HermiteWithin(const TParametricCurve& curve, int pieces, double tolerance)
{
    const double step = (curve.To - curve.From) / pieces;
    TVec3 p0 = curve.Point(curve.From);
    TVec3 lead0 = (step / 3.0) * curve.Derivative(curve.From);
    for (int i = 0; i < pieces; ++i) {
        const double t0 = curve.From + step * i;
        const double t1 = i + 1 == pieces ? curve.To : curve.From + step * (i + 1);
        const TVec3 p1 = curve.Point(t1);
        const TVec3 lead1 = (step / 3.0) * curve.Derivative(t1);
        const TVec3 b1 = p0 + lead0;
        const TVec3 b2 = p1 - lead1;
        for (int s = 1; s <= 8; ++s) {
            const double u = (s - 0.5) / 8.0;
            const double v = 1.0 - u;
            const TVec3 bezier = (v * v * v) * p0 + (3.0 * v * v * u) * b1 +
                                 (3.0 * v * u * u) * b2 + (u * u * u) * p1;
            if (Length(bezier - curve.Point(t0 + (t1 - t0) * u)) > tolerance)
                return false;
        }
        p0 = p1;
        lead0 = lead1;
    }
    return true;
}

} // namespace

double SplineDeviation(const TBSplineCurve& spline, const TParametricCurve& curve)
{
    double worst = 0.0;
    for (std::size_t k = 0; k + 1 < spline.Knots.size(); ++k)
        for (int s = 1; s <= 8; ++s) {
            const double t =
                spline.Knots[k] + (spline.Knots[k + 1] - spline.Knots[k]) * (s - 0.5) / 8.0;
            worst = std::max(worst, Length(PointOn(spline, t) - curve.Point(t)));
        }
    return worst;
}

TBSplineCurve FitCubicSpline(const TParametricCurve& curve, double tolerance)
{
    assert(curve.To > curve.From && tolerance > 0.0);
    int pieces = 2;
    while (!HermiteWithin(curve, pieces, tolerance) && pieces < kMaxPieces)
        pieces *= 2;
    return HermiteSpline(curve, pieces);
}

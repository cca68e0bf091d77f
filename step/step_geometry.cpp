// Evaluating the curves, finding a point's parameter and a point's distance from a surface.
#include "step/step_geometry.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

double CleanComponent(double x)
{
    return std::fabs(x) < 1e-15 ? 0.0 : x;
}

double RadiusOf(TVec3 local)
{
    return std::hypot(local.X, local.Y);
}

// de Boor's evaluation of a clamped B-spline at t, within its knot range.
TVec3 BSplinePoint(const TBSplineCurve& spline, double t)
{
    std::vector<double> flat;
    for (std::size_t i = 0; i < spline.Knots.size(); ++i)
        flat.insert(flat.end(), static_cast<std::size_t>(spline.Multiplicities[i]),
                    spline.Knots[i]);
    const int p = spline.Degree;
    const int last = static_cast<int>(spline.Controls.size()) - 1;
    t = std::clamp(t, spline.Knots.front(), spline.Knots.back());
    // The span k with flat[k] <= t < flat[k + 1], the last span for t at the end.
    int k = p;
    while (k < last && flat[static_cast<std::size_t>(k + 1)] <= t)
        ++k;
    std::vector<TVec3> d(static_cast<std::size_t>(p + 1));
    for (int j = 0; j <= p; ++j)
        d[static_cast<std::size_t>(j)] = spline.Controls[static_cast<std::size_t>(j + k - p)];
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const double left = flat[static_cast<std::size_t>(j + k - p)];
            const double right = flat[static_cast<std::size_t>(j + 1 + k - r)];
            const double alpha = (t - left) / (right - left);
            const auto u = static_cast<std::size_t>(j);
            d[u] = (1.0 - alpha) * d[u - 1] + alpha * d[u];
        }
    return d[static_cast<std::size_t>(p)];
}

} // namespace

TVec3 RadialAt(double angle)
{
    return {CleanComponent(std::cos(angle)), CleanComponent(std::sin(angle)), 0.0};
}

TVec3 PointAt(double radius, double angle, double z)
{
    const TVec3 radial = RadialAt(angle);
    return {radius * radial.X, radius * radial.Y, z};
}

TVec3 TFrame::Local(TVec3 p) const
{
    const TVec3 d = p - Origin;
    return {Dot(d, Ref), Dot(d, Side()), Dot(d, Axis)};
}

TFrame AxisFrame(double z, double angle, bool up)
{
    return {{0.0, 0.0, z}, up ? kAxisZ : -1.0 * kAxisZ, RadialAt(angle)};
}

double DistanceTo(const TSurface& surface, TVec3 p)
{
    if (const auto* plane = std::get_if<TPlane>(&surface))
        return std::fabs(plane->Frame.Local(p).Z);
    if (const auto* cylinder = std::get_if<TCylinder>(&surface))
        return std::fabs(RadiusOf(cylinder->Frame.Local(p)) - cylinder->Radius);
    if (const auto* cone = std::get_if<TCone>(&surface)) {
        const TVec3 local = cone->Frame.Local(p);
        const double off = RadiusOf(local) - cone->Radius - local.Z * std::tan(cone->SemiAngle);
        return std::fabs(off * std::cos(cone->SemiAngle));
    }
    if (const auto* sphere = std::get_if<TSphere>(&surface))
        return std::fabs(Length(p - sphere->Frame.Origin) - sphere->Radius);
    const auto& torus = std::get<TTorus>(surface);
    const TVec3 local = torus.Frame.Local(p);
    return std::fabs(std::hypot(RadiusOf(local) - torus.MajorRadius, local.Z) - torus.MinorRadius);
}

TVec3 PointOn(const TCurve& curve, double t)
{
    if (const auto* line = std::get_if<TLine>(&curve))
        return line->Origin + t * line->Direction;
    if (const auto* circle = std::get_if<TCircle>(&curve)) {
        const TFrame& f = circle->Frame;
        return f.Origin + circle->Radius * (std::cos(t) * f.Ref + std::sin(t) * f.Side());
    }
    if (const auto* hyperbola = std::get_if<THyperbola>(&curve)) {
        const TFrame& f = hyperbola->Frame;
        return f.Origin + hyperbola->SemiAxis * std::cosh(t) * f.Ref +
               hyperbola->SemiImagAxis * std::sinh(t) * f.Side();
    }
    return BSplinePoint(std::get<TBSplineCurve>(curve), t);
}

double ParameterOf(const TCurve& curve, TVec3 p)
{
    if (const auto* line = std::get_if<TLine>(&curve))
        return Dot(p - line->Origin, line->Direction);
    if (const auto* circle = std::get_if<TCircle>(&curve)) {
        const TVec3 local = circle->Frame.Local(p);
        const double t = std::atan2(local.Y, local.X);
        return t < 0.0 ? t + kFullTurn : t;
    }
    if (const auto* hyperbola = std::get_if<THyperbola>(&curve))
        return std::asinh(hyperbola->Frame.Local(p).Y / hyperbola->SemiImagAxis);
    const auto& spline = std::get<TBSplineCurve>(curve);
    return Length(p - spline.Controls.front()) <= Length(p - spline.Controls.back())
               ? spline.Knots.front()
               : spline.Knots.back();
}

bool IsPeriodic(const TCurve& curve)
{
    return std::holds_alternative<TCircle>(curve);
}

// The constructive shape's field: each primitive of the scene as a function that is zero on its
// surface, combined as the scene combines them (union the least, intersection the greatest,
// difference the greater of the first and the second's negative).
#include "csg_field.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

struct TPoint {
    double X, Y, Z;
    double R() const { return std::hypot(X, Y); }
};

double Slab(const TPoint& p, double bottom, double top)
{
    return std::max(bottom - p.Z, p.Z - top);
}

double Cylinder(const TPoint& p, double bottom, double top, double radius)
{
    return std::max(p.R() - radius, Slab(p, bottom, top));
}

// A cone or frustum about the axis: radius r0 at z0, r1 at z1.
double Cone(const TPoint& p, double z0, double r0, double z1, double r1)
{
    const double radius = r0 + (r1 - r0) * (p.Z - z0) / (z1 - z0);
    return std::max(p.R() - radius, Slab(p, std::min(z0, z1), std::max(z0, z1)));
}

double Torus(const TPoint& p, double major, double minor, double z)
{
    return std::hypot(p.R() - major, p.Z - z) - minor;
}

// The six half-spaces of the flats: flat i faces (-sin 60i°, cos 60i°) at KeyWidth / 2.
double Flats(const TPoint& p, double keyWidth)
{
    double field = -1e9;
    for (int i = -2; i <= 3; ++i) {
        const double angle = i * kPi / 3.0;
        field = std::max(field, -std::sin(angle) * p.X + std::cos(angle) * p.Y - keyWidth / 2.0);
    }
    return field;
}

// HeadCone: apex ChamferRise above the top face, radius ChamferScale at z = -1.
double HeadCone(const TFastener& f, const TPoint& p)
{
    const double apex = double(f.Derived.ChamferRise) + f.Dims.HeadHeight;
    return Cone(p, -1.0, f.Derived.ChamferScale, apex, 0.0);
}

double Shaft(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    const double length = d.Length;
    const double tip = (double(d.Diameter) - d.CoreDiameter) / 2.0;
    double field =
        std::min(Cylinder(p, -length + tip, 0.0, d.Diameter / 2.0),
                 Cone(p, -length, d.CoreDiameter / 2.0, -length + tip, d.Diameter / 2.0));
    if (f.Type == TFastenerType::HexBolt)
        field = std::min(field, Cylinder(p, 0.0, d.EdgeSize + 0.005, d.KeyWidth / 2.0));
    return field;
}

double HexBolt(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    const double head = std::max({Cylinder(p, d.EdgeSize, d.HeadHeight, f.Derived.CornerRadius),
                                  Flats(p, d.KeyWidth), HeadCone(f, p)});
    return std::min(head, Shaft(f, p));
}

double Nut(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    const TPoint mirrored{p.X, p.Y, d.HeadHeight - p.Z};
    const double body = std::max({Cylinder(p, 0.0, d.HeadHeight, f.Derived.CornerRadius),
                                  Flats(p, d.KeyWidth), HeadCone(f, p), HeadCone(f, mirrored)});
    const double hole = Cylinder(p, -0.5, d.HeadHeight + 0.5, d.CoreDiameter / 2.0);
    return std::max(body, -hole);
}

double SocketBolt(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    const double round = d.ExtraSize;
    const double out =
        std::min({Cylinder(p, 0.0, d.HeadHeight - round, d.HeadDiameter / 2.0),
                  Cylinder(p, d.HeadHeight - round, d.HeadHeight, d.HeadDiameter / 2.0 - round),
                  Torus(p, f.Derived.RimRadius, round, d.HeadHeight - round)});
    const double in =
        std::max(Cylinder(p, 0.455 * d.Diameter, 1.005 * d.Diameter, f.Derived.CornerRadius),
                 Flats(p, d.KeyWidth));
    return std::min(std::max(out, -in), Shaft(f, p));
}

double SlottedBolt(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    const double drawIn = kPi / 45.0;
    const double coneHeight = d.HeadHeight - d.ExtraSize * (1.0 - std::sin(drawIn));
    const double coneTop = d.HeadDiameter - 2.0 * coneHeight * std::tan(drawIn);
    const double rimCentre = coneTop / 2.0 - d.ExtraSize * std::cos(drawIn);
    const double head =
        std::min({Cone(p, 0.0, d.HeadDiameter / 2.0, coneHeight, coneTop / 2.0),
                  Cylinder(p, 0.0, d.HeadHeight, rimCentre),
                  Torus(p, rimCentre, d.ExtraSize, coneHeight - d.ExtraSize * std::sin(drawIn))});
    const double slot =
        std::max({std::fabs(p.X) - 0.51 * d.HeadDiameter, std::fabs(p.Y) - 0.5 * d.KeyWidth,
                  Slab(p, d.HeadHeight - d.EdgeSize, d.HeadHeight + 0.01)});
    return std::min(std::max(head, -slot), Shaft(f, p));
}

double Washer(const TFastener& f, const TPoint& p)
{
    const TFastenerRecord& d = f.Dims;
    return std::max(Cylinder(p, 0.0, d.HeadHeight, d.HeadDiameter / 2.0),
                    -Cylinder(p, -0.0001, d.HeadHeight + 0.0002, d.Diameter / 2.0));
}

} // namespace

double CsgField(const TFastener& fastener, double x, double y, double z)
{
    const TPoint p{x, y, z};
    switch (fastener.Type) {
    case TFastenerType::HexBolt:
        return HexBolt(fastener, p);
    case TFastenerType::SocketBolt:
        return SocketBolt(fastener, p);
    case TFastenerType::SlottedBolt:
        return SlottedBolt(fastener, p);
    case TFastenerType::Nut:
        return Nut(fastener, p);
    case TFastenerType::Washer:
        return Washer(fastener, p);
    }
    return 0.0;
}

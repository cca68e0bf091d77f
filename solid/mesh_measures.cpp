// Volume by the divergence theorem, box and mass of a mesh.
#include "solid/mesh_measures.h"

#include <algorithm>

namespace {

// g/cm³ to g/mm³.
constexpr double kCubicMillimetresPerCubicCentimetre = 1000.0;

} // namespace

double SignedVolume(const TMesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin; their signed volumes add up to the
    // enclosed volume.
    double sixTimes = 0.0;
    for (const TTriangle& t : mesh.Triangles) {
        const TPoint3& a = mesh.Points[t.A];
        const TPoint3& b = mesh.Points[t.B];
        const TPoint3& c = mesh.Points[t.C];
        const double crossX = double(b.Y) * c.Z - double(b.Z) * c.Y;
        const double crossY = double(b.Z) * c.X - double(b.X) * c.Z;
        const double crossZ = double(b.X) * c.Y - double(b.Y) * c.X;
        sixTimes += a.X * crossX + a.Y * crossY + a.Z * crossZ;
    }
    return sixTimes / 6.0;
}

TBoundingBox BoundingBox(const TMesh& mesh)
{
    if (mesh.Points.empty())
        return {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    TBoundingBox box{mesh.Points.front(), mesh.Points.front()};
    for (const TPoint3& p : mesh.Points) {
        box.Min = {std::min(box.Min.X, p.X), std::min(box.Min.Y, p.Y), std::min(box.Min.Z, p.Z)};
        box.Max = {std::max(box.Max.X, p.X), std::max(box.Max.Y, p.Y), std::max(box.Max.Z, p.Z)};
    }
    return box;
}

double SteelMass(const TMesh& mesh)
{
    return SignedVolume(mesh) * kSteelDensity / kCubicMillimetresPerCubicCentimetre;
}

TMeshMeasures MeasureMesh(const TMesh& mesh)
{
    const double volume = SignedVolume(mesh);
    return {mesh.Triangles.size(), volume,
            volume * kSteelDensity / kCubicMillimetresPerCubicCentimetre, BoundingBox(mesh)};
}

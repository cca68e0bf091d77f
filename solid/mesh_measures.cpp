// Volume by the divergence theorem, box and mass of a mesh.
#include "solid/mesh_measures.h"

namespace {

// g/cm³ to g/mm³.
constexpr double kCubicMillimetresPerCubicCentimetre = 1000.0;

} // namespace

double SignedVolume(const TMesh& mesh)
{
    // Each triangle spans a tetrahedron with the origin; their signed volumes add up to the
    // enclosed volume.
    double sixTimes = 0.0;
    for (const TTriangle& t : mesh.Triangles)
        sixTimes += SixTimesTetrahedronVolume(mesh.Points[t.A], mesh.Points[t.B], mesh.Points[t.C]);
    return sixTimes / 6.0;
}

TBoundingBox BoundingBox(const TMesh& mesh)
{
    if (mesh.Points.empty())
        return {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    TBoundingBox box{mesh.Points.front(), mesh.Points.front()};
    for (const TPoint3& p : mesh.Points)
        Enclose(box, p);
    return box;
}

double SteelMass(const TMesh& mesh)
{
    return SteelMassOf(SignedVolume(mesh));
}

double SteelMassOf(double volume)
{
    return MassOf(volume, kSteelDensity);
}

double MassOf(double volume, double density)
{
    return volume * density / kCubicMillimetresPerCubicCentimetre;
}

TMeshMeasures MeasureMesh(const TMesh& mesh)
{
    const double volume = SignedVolume(mesh);
    return {mesh.Triangles.size(), volume, SteelMassOf(volume), BoundingBox(mesh)};
}

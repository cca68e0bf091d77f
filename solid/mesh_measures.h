// What a solid measures: volume, bounding box, triangle count and its mass in its material.
#pragma once

#include "mesh/mesh.h"

#include <algorithm>
#include <cstddef>

// The density of steel, g/cm³.
inline constexpr double kSteelDensity = 7.85;
// The density of polyamide 6.6 (the nylon of a nut's insert), g/cm³: 1.13 to 1.15 in the
// makers' data sheets and in ISO 1874's designation tables of PA 66 grades.
inline constexpr double kPolyamideDensity = 1.14;

struct TBoundingBox {
    TPoint3 Min;
    TPoint3 Max;
};

// Six times the signed volume of the tetrahedron from the origin to a, b, c: one triangle's
// share of SignedVolume, which adds them up in triangle order. The corners' coordinates come
// as doubles, so that a pass over many triangles can hold them side by side.
inline double SixTimesTetrahedronVolume(double ax, double ay, double az, double bx, double by,
                                        double bz, double cx, double cy, double cz)
{
    const double crossX = by * cz - bz * cy;
    const double crossY = bz * cx - bx * cz;
    const double crossZ = bx * cy - by * cx;
    return ax * crossX + ay * crossY + az * crossZ;
}

inline double SixTimesTetrahedronVolume(const TPoint3& a, const TPoint3& b, const TPoint3& c)
{
    return SixTimesTetrahedronVolume(a.X, a.Y, a.Z, b.X, b.Y, b.Z, c.X, c.Y, c.Z);
}

// The box grown to hold p. Of two equal coordinates (0 and -0) the box keeps the one it has,
// so the box of a mesh depends on the order of its points only there.
inline void Enclose(TBoundingBox& box, const TPoint3& p)
{
    box.Min = {std::min(box.Min.X, p.X), std::min(box.Min.Y, p.Y), std::min(box.Min.Z, p.Z)};
    box.Max = {std::max(box.Max.X, p.X), std::max(box.Max.Y, p.Y), std::max(box.Max.Z, p.Z)};
}

// The signed volume in mm³: positive for a closed mesh whose triangles face outwards.
double SignedVolume(const TMesh& mesh);
// The smallest axis-aligned box holding every point, grown from the first point in point
// order; all zero for a mesh without points.
TBoundingBox BoundingBox(const TMesh& mesh);
// The mass in grams of a steel part of the mesh's volume.
double SteelMass(const TMesh& mesh);
// The mass in grams of `volume` mm³ of steel.
double SteelMassOf(double volume);
// The mass in grams of `volume` mm³ of a material of `density` g/cm³.
double MassOf(double volume, double density);

struct TMeshMeasures {
    std::size_t Triangles;
    double Volume; // mm³
    double Mass;   // g, of the body's material (steel unless its builder says otherwise)
    TBoundingBox Box;
};
TMeshMeasures MeasureMesh(const TMesh& mesh);

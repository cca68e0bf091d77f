// What a solid measures: volume, bounding box, triangle count and its mass in steel.
#pragma once

#include "mesh/mesh.h"

#include <cstddef>

// The density of steel, g/cm³.
inline constexpr double kSteelDensity = 7.85;

struct TBoundingBox {
    TPoint3 Min;
    TPoint3 Max;
};

// The signed volume in mm³: positive for a closed mesh whose triangles face outwards.
double SignedVolume(const TMesh& mesh);
// The smallest axis-aligned box holding every point; all zero for a mesh without points.
TBoundingBox BoundingBox(const TMesh& mesh);
// The mass in grams of a steel part of the mesh's volume.
double SteelMass(const TMesh& mesh);

struct TMeshMeasures {
    std::size_t Triangles;
    double Volume; // mm³
    double Mass;   // g, steel
    TBoundingBox Box;
};
TMeshMeasures MeasureMesh(const TMesh& mesh);

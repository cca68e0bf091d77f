// Test fixtures: small closed meshes of revolution with known counts and bounds.
#pragma once

#include "mesh/mesh.h"

#include <vector>

// A surface of revolution round the z axis with `segments` points per profile point, counter-
// clockwise seen from outside. The profile runs counter-clockwise in the (r, z) half-plane.
// An open profile starts and ends on the axis (r = 0) and gives a solid of genus 0; a closed
// profile keeps off the axis and gives a ring of genus 1.
TMesh Revolved(const std::vector<TProfilePoint>& profile, int segments, bool closedProfile);

// A ring of square section, 2.5 to 4.25 mm from the axis, z from -1.5 to 1.5: 8·segments
// triangles, 4·segments points.
TMesh SquareRing(int segments);
inline constexpr double kRingInner = 2.5, kRingOuter = 4.25, kRingLow = -1.5, kRingHigh = 1.5;

// A bolt-like solid of revolution standing from z = -length to the head top at z = 6.4; with
// 60 segments and its 27 profile points it has 3000 triangles, about a real bolt's share.
TMesh BoltSizedSolid(int segments, float length);

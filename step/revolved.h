// The faces of revolution about the z axis: rings of arcs round the axis, and the planes,
// cylinders, cones, tori and spheres a profile sweeps between them.
#pragma once

#include "step/brep.h"

#include <vector>

// A circle about the z axis at height Z cut at its vertices' angles: Arcs[j] runs from
// Vertices[j] to the next vertex, counter-clockwise seen from +z. With one angle it is one
// whole circle from its vertex back to it.
struct TBrepRing {
    double Radius = 0.0;
    double Z = 0.0;
    std::vector<double> Angles; // sorted, in [0, 2π)
    std::vector<std::uint32_t> Vertices;
    std::vector<std::uint32_t> Arcs;
};

TBrepRing AddRing(TBrep& brep, double radius, double z, std::vector<double> angles = {0.0});

// The whole ring, counter-clockwise seen from +z or clockwise, from its vertex `start` back to it.
TBrepLoop RingLoop(const TBrepRing& ring, bool counterClockwise, std::size_t start = 0);

// A point of a body's profile: distance from the axis (0 on it) and height, and the angles at
// which its ring is cut.
struct TProfileNode {
    double R;
    double Z;
    std::vector<double> Cuts = {0.0};
};

// From a node to the next: straight, or a circular arc about (CentreR, CentreZ).
struct TProfileStep {
    bool Arc = false;
    double CentreR = 0.0;
    double CentreZ = 0.0;
};

// The faces the profile sweeps, node i to node i + 1 by step i, a horizontal step a plane, a
// vertical one a cylinder, a slanting one a cone, an arc a torus (a sphere about a centre on the
// axis). The profile runs round the body's cross-section counter-clockwise (the solid on its
// left, r to the right and z up), so each face runs its first ring counter-clockwise seen from +z
// and its second ring clockwise.
// A band between two rings is cut open along a seam at its first ring's first angle, where its
// second ring must have a vertex too: one loop, the seam walked up and down, as the readers
// build such faces themselves. A chain ending on the axis ends in a disc, or in a cone or a
// sphere whose seam runs to a vertex on the axis, its apex or pole. Closed: a last step from
// the last node to the first, which share one ring. Returns each node's ring (empty on the axis):
// faces that go on from an open chain run its first ring clockwise and its last ring
// counter-clockwise.
std::vector<TBrepRing> Revolve(TBrep& brep, const std::vector<TProfileNode>& nodes,
                               const std::vector<TProfileStep>& steps, bool closed = false);

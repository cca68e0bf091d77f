// Test helpers: threads and threaded solids made as a user would ask for them, and the
// outline of a thread cut by a plane through the axis, measured.
#pragma once

#include "mesh/mesh.h"
#include "solid/solid.h"
#include "standard/iso_designation.h"
#include "thread/threaded_parts.h"

#include <string>
#include <vector>

TThreadOptions IsoOptions(const std::string& toleranceClass = "", double clearance = 0.0,
                          int segmentsPerTurn = kDefaultSegmentsPerTurn);
// The fastener's thread as the options make it, which must exist.
TResolvedThread ThreadOf(const TFastener& fastener, const TThreadOptions& options);
// The record's fastener at a length (any length for nuts).
TFastener Threaded(const std::string& name, float length = 0.0f);
// The standard part's bodies with its thread as the options make it (through its stand-in),
// `segments` round the axis.
std::vector<TMesh> BuildThreadedIsoBodies(const TIsoPart& part, const TThreadOptions& options,
                                          int segments);

// One piece of a cut outline: from (Z0, R0) to (Z1, R1), R the distance from the axis.
struct TCutSegment {
    double Z0, R0, Z1, R1;
};

// Where the mesh's triangles cross the half-plane through the axis at `angle` (radians from
// +x, counter-clockwise), between the heights zMin and zMax and within rMax of the axis. Take
// an angle off the points' columns, so no point lies in the plane.
std::vector<TCutSegment> AxialCut(const TMesh& mesh, double angle, double zMin, double zMax,
                                  double rMax);

// A thread measured on its cut outline over a stretch of whole turns.
struct TMeasuredThread {
    double Pitch;      // mean distance between rising flanks at the middle radius
    double WorstPitch; // the one distance farthest from the mean
    double FlankMin;   // the flanks' angles to the radial line, in degrees
    double FlankMax;
    double Major;         // twice the largest radius
    double PitchDiameter; // twice the radius at which the teeth fill half the length
    double Minor;         // twice the smallest radius
};

// Measures the outline between z0 and z1, which must hold a few turns of full profile.
TMeasuredThread MeasureThread(const std::vector<TCutSegment>& cut, double z0, double z1);

// A bolt whose shaft is a smooth cylinder of `radius` with the thread's tip chamfer and tip
// face, or a nut whose bore is a smooth cylinder of `radius` between the thread's
// countersinks: what the threaded part lies between.
TSolidOptions SmoothPartOptions(const TResolvedThread& thread, double radius, int segments);

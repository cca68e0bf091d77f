// SweepProfiles: a surface made of one profile per angle round the axis, joined angle to angle.
#pragma once

#include "solid/mesh_builder.h"

#include <functional>
#include <vector>

// A profile point: distance from the axis and height, in mm.
struct TSweepPoint {
    double R;
    double Z;
};
using TProfile = std::vector<TSweepPoint>;

// A body's profiles: at every angle the same number of points, running round the body's
// cross-section counter-clockwise (the solid on the left, r to the right and z up). Neighbouring
// points may coincide where a face shrinks to nothing at that angle, and a point on the axis is
// one point at every angle.
struct TSweptShape {
    std::vector<double> Angles; // sorted, from 0, in [0, 2π)
    std::function<void(double angle, TProfile& profile)> ProfileAt;
};

// The swept surface's two open edges, each one point per angle (Angles' order).
struct TSweptEdges {
    TRing First; // the profiles' first points
    TRing Last;  // their last points; the same index throughout where the last point is on the axis
};

// Adds the surface between each profile and the next (the last joined to the first), facing
// outwards, with no zero-area triangle and no point twice.
TSweptEdges SweepProfiles(TMeshBuilder& builder, const TSweptShape& shape);

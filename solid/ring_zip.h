// ZipRings: the flat annulus between two rings round the axis whose angles differ.
#pragma once

#include "solid/mesh_builder.h"

#include <vector>

// Triangulates the face between `inner` and `outer`, two closed rings at one height round the
// axis, each with its sorted angles (from 0, in [0, 2π)), the inner well inside the outer.
// `up` when the face faces +z. Runs inner's edges as inner[k+1] -> inner[k] and outer's as
// outer[k] -> outer[k+1] when up, the other way when down.
void ZipRings(TMeshBuilder& builder, const TRing& inner, const std::vector<double>& innerAngles,
              const TRing& outer, const std::vector<double>& outerAngles, bool up);

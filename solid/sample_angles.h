// The angles round the axis at which a solid's profiles are taken.
#pragma once

#include <vector>

// `segments` equal steps from 0: the angles of a TRing.
std::vector<double> UniformAngles(int segments);

// Every feature angle (taken modulo 2π; 0 is always one) with each gap between neighbours cut
// into equal steps no wider than 2π/segments. Sorted, in [0, 2π).
std::vector<double> SampleAngles(std::vector<double> features, int segments);

// The number of equal steps, at least one, that keep an arc of `sweep` radians no coarser than
// 2π/segments.
int ArcSteps(double sweep, int segments);

// Uniform and feature-keeping angle samples, and the step count of an arc.
#include "solid/sample_angles.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
// Features closer than this are one feature: a step this small would give slivers, and at the
// parts' radii it is as close as the points' single precision can tell apart.
constexpr double kSameAngle = 1e-6;

} // namespace

std::vector<double> UniformAngles(int segments)
{
    assert(segments >= 3);
    std::vector<double> angles(static_cast<std::size_t>(segments));
    for (int k = 0; k < segments; ++k)
        angles[static_cast<std::size_t>(k)] = kFullTurn * k / segments;
    return angles;
}

int ArcSteps(double sweep, int segments)
{
    const double step = kFullTurn / segments;
    // The small allowance keeps an arc of exactly n steps from becoming n + 1.
    return std::max(1, static_cast<int>(std::ceil(sweep / step - 1e-9)));
}

std::vector<double> SampleAngles(std::vector<double> features, int segments)
{
    for (double& angle : features) {
        angle = std::fmod(angle, kFullTurn);
        if (angle < 0.0)
            angle += kFullTurn;
        if (kFullTurn - angle < kSameAngle)
            angle = 0.0;
    }
    features.push_back(0.0);
    std::sort(features.begin(), features.end());
    features.erase(std::unique(features.begin(), features.end(),
                               [](double a, double b) { return b - a < kSameAngle; }),
                   features.end());

    std::vector<double> angles;
    for (std::size_t f = 0; f < features.size(); ++f) {
        const double from = features[f];
        const double to = f + 1 < features.size() ? features[f + 1] : kFullTurn;
        const int steps = ArcSteps(to - from, segments);
        for (int s = 0; s < steps; ++s)
            angles.push_back(from + (to - from) * s / steps);
    }
    return angles;
}

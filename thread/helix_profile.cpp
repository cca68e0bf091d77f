// The ISO tooth profile and its radius along the axis.
#include "thread/helix_profile.h"

#include <cassert>
#include <cmath>
#include <numbers>

THelixProfile ToothProfile(double pitch, double pitchRadius, double innerRadius, double outerRadius)
{
    const double tan30 = 1.0 / std::numbers::sqrt3;
    // Half the tooth's width at a radius: a quarter pitch at the pitch radius, less as it rises.
    const auto halfWidth = [&](double radius) {
        return 0.25 * pitch - (radius - pitchRadius) * tan30;
    };
    const double inner = halfWidth(innerRadius);
    const double outer = halfWidth(outerRadius);
    assert(innerRadius < outerRadius && outer > 0.0 && inner < 0.5 * pitch);
    const double middle = 0.5 * pitch;
    return {pitch,
            {middle - inner, middle - outer, middle + outer, middle + inner},
            {innerRadius, outerRadius, outerRadius, innerRadius}};
}

THelixProfile ThreadProfile(const TResolvedThread& thread)
{
    // Bolt or nut, the inner flat lies on the minor diameter and the outer on the major.
    const TThreadDiameters& d = thread.Modelled;
    return ToothProfile(thread.Pitch, 0.5 * d.Pitch, 0.5 * d.Minor, 0.5 * d.Major);
}

double ProfileRadius(const THelixProfile& profile, double u)
{
    const double p = profile.Pitch;
    u -= p * std::floor(u / p);
    const auto& [u0, u1, u2, u3] = profile.U;
    const double inner = profile.R[0];
    const double outer = profile.R[1];
    if (u <= u0 || u >= u3)
        return inner;
    if (u < u1)
        return inner + (outer - inner) * (u - u0) / (u1 - u0);
    if (u <= u2)
        return outer;
    return outer + (inner - outer) * (u - u2) / (u3 - u2);
}

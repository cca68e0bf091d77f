// THelixProfile: one pitch of a thread's axial profile, the four corners the helix carries
// round the axis.
#pragma once

#include "thread/thread_options.h"

#include <array>

// Seen in a plane through the axis, a thread is a row of teeth, one per pitch. Within one pitch
// the surface's radius runs inner flat, rising flank, outer flat, falling flank; U holds where
// the flanks meet the flats, R their radii (inner, outer, outer, inner). The inner flat runs
// from U[3] round to U[0] + Pitch.
struct THelixProfile {
    double Pitch = 0.0;
    std::array<double, 4> U{};
    std::array<double, 4> R{};
};

// The ISO tooth: at the pitch radius the tooth (between U[0] and U[3]) is half a pitch wide and
// centred on U = Pitch / 2; its flanks lean 30° from the radial line, so they meet at 60°.
// A bolt's tooth is its material (inner flat the root, outer flat the crest); a nut's tooth is
// the gap the bolt's tooth fills (inner flat the nut's crest, outer flat its root).
THelixProfile ToothProfile(double pitch, double pitchRadius, double innerRadius,
                           double outerRadius);

// The tooth of the modelled diameters of a resolved thread.
THelixProfile ThreadProfile(const TResolvedThread& thread);

// The profile's radius at axial position u, for any u (the profile repeats every pitch).
double ProfileRadius(const THelixProfile& profile, double u);

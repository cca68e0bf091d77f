// The threaded bore of a nut: a countersink at each face and the helix between them.
#include "thread/thread_grid.h"
#include "thread/threaded_parts.h"

#include <algorithm>
#include <cassert>
#include <cmath>

double CountersinkRadius(const TResolvedThread& thread)
{
    return 0.5 * thread.Modelled.Major + FundamentalHeight(thread.Pitch) / 8.0;
}

void BuildThreadedBore(TMeshBuilder& builder, const TBoreJoint& joint,
                       const TResolvedThread& thread)
{
    assert(thread.Kind == TThreadKind::Internal);
    const int n = thread.SegmentsPerTurn;
    const double radius = joint.Radius;
    assert(std::fabs(radius - CountersinkRadius(thread)) < 1e-9);
    const TThreadSurface surface{
        ThreadProfile(thread),
        n,
        joint.BottomZ,
        false,
        {TCone{joint.BottomZ, radius, -1.0}, TCone{joint.TopZ, radius, 1.0}}};

    // Rings of another size meet the thread's own rings a little way down the countersink,
    // where it still lies beyond the thread's root.
    const double band =
        std::min(FundamentalHeight(thread.Pitch) / 32.0, (joint.TopZ - joint.BottomZ) / 8.0);
    const bool sameSize = joint.Bottom.size() == static_cast<std::size_t>(n) &&
                          joint.Top.size() == joint.Bottom.size();
    double bottomZ = joint.BottomZ;
    double topZ = joint.TopZ;
    TRing bottom = joint.Bottom;
    TRing top = joint.Top;
    if (!sameSize) {
        bottomZ += band;
        topZ -= band;
        bottom = builder.AddRing(radius - band, bottomZ, n);
        top = builder.AddRing(radius - band, topZ, n);
        JoinRingsByAngle(builder, joint.Bottom, bottom, false);
        JoinRingsByAngle(builder, top, joint.Top, false);
    }
    BuildThreadGrid(builder, surface, bottom, bottomZ, top, topZ);
}

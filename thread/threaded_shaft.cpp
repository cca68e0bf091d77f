// The threaded shaft of a bolt: tip face, tip chamfer, helix, full-profile end under the head.
#include "thread/thread_grid.h"
#include "thread/threaded_parts.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

// A crest this close to the joint's radius is the joint's radius (the basic profile's crest
// lies on it); the step between them would have no width.
constexpr double kSameRadius = 1e-4;

// The thread's cut at the top, one point per column, and the flat step from it out to `ring`
// (same size, same height), facing down. Where the cut reaches the ring, the ring's point
// serves for both and the step has no face.
TRing AddTopCut(TMeshBuilder& builder, const TThreadSurface& surface, const TRing& ring,
                double ringRadius, double z)
{
    const int n = surface.Columns;
    TRing cut(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double radius = surface.RadiusAt(z, k);
        assert(radius < ringRadius + kSameRadius);
        const std::size_t i = static_cast<std::size_t>(k);
        if (radius > ringRadius - kSameRadius) {
            cut[i] = ring[i];
            continue;
        }
        const double angle = surface.ColumnAngle(k);
        cut[i] = builder.AddPoint(radius * std::cos(angle), radius * std::sin(angle), z);
    }
    for (std::size_t k = 0; k < cut.size(); ++k) {
        const std::size_t next = (k + 1) % cut.size();
        if (cut[next] != ring[next])
            builder.AddTriangle(cut[k], cut[next], ring[next]);
        if (cut[k] != ring[k])
            builder.AddTriangle(cut[k], ring[next], ring[k]);
    }
    return cut;
}

} // namespace

double TipRadius(const TResolvedThread& thread)
{
    return 0.5 * thread.Modelled.Minor - FundamentalHeight(thread.Pitch) / 8.0;
}

void BuildThreadedShaft(TMeshBuilder& builder, const TShaftJoint& joint,
                        const TResolvedThread& thread)
{
    assert(thread.Kind == TThreadKind::External);
    const int n = thread.SegmentsPerTurn;
    const double length = joint.Fastener.Dims.Length;
    const double tipZ = joint.Z - length;
    const double tipRadius = TipRadius(thread);
    const TThreadSurface surface{
        ThreadProfile(thread), n, joint.Z, true, {TCone{tipZ, tipRadius, 1.0}}};

    double cutZ = joint.Z;
    TRing top = joint.Ring;
    if (joint.Ring.size() != static_cast<std::size_t>(n)) {
        cutZ = joint.Z - std::min(thread.Pitch / 8.0, length / 4.0);
        top = builder.AddRing(joint.Radius, cutZ, n);
        JoinRingsByAngle(builder, top, joint.Ring, true);
    }
    const TRing cut = AddTopCut(builder, surface, top, joint.Radius, cutZ);
    const TRing tip = builder.AddRing(tipRadius, tipZ, n);
    BuildThreadGrid(builder, surface, tip, tipZ, cut, cutZ);
    builder.CloseRing(tip, builder.AddPoint(0.0, 0.0, tipZ), false);
}

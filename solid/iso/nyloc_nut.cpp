// ISO 7040's two bodies: the metal nut, threaded over m with the collar and lip above, and the
// nylon ring in the collar's pocket.
#include "solid/iso/more_solid_parts.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"
#include "thread/iso_thread.h"

#include <cassert>

namespace {

constexpr double kLipShare = 0.1;

// From the bearing face's edge (the circle of dw at z = 0) up the hexagon between the chamfers
// of both faces to the top face's edge at h (dw too), in over the lip's top, down its opening,
// out under it and down the pocket's wall to the pocket's floor at m.
TSweptShape MetalBodyShape(const TNylocNutRow& row, const TNylocRing& ring, int segments)
{
    const double top = row.Height.Middle();
    const double floor = row.MetalHeight;
    TSweptShape shape = ChamferedHexShape(row.AcrossFlats, row.BearingDiameter, top, segments);
    shape.ProfileAt = [hexagon = shape.ProfileAt, top, floor, ring](double angle,
                                                                    TProfile& profile) {
        hexagon(angle, profile);
        profile.insert(profile.end(), {{ring.LipRadius, top},
                                       {ring.LipRadius, ring.LipBottomZ},
                                       {ring.PocketRadius, ring.LipBottomZ},
                                       {ring.PocketRadius, floor}});
    };
    return shape;
}

TMesh BuildRing(const TNylocRing& ring, int segments)
{
    TSweptShape shape;
    shape.Angles = UniformAngles(segments);
    shape.ProfileAt = [=](double, TProfile& profile) {
        profile = {{ring.BoreRadius, ring.BottomZ},
                   {ring.OuterRadius, ring.BottomZ},
                   {ring.OuterRadius, ring.TopZ},
                   {ring.BoreRadius, ring.TopZ}};
    };
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, shape);
    builder.JoinRings(edges.First, edges.Last, false);
    return builder.Take();
}

} // namespace

TNylocRing NylocRing(const TNylocNutRow& row)
{
    const double nominalRadius = 0.5 * row.Size;
    const double top = row.Height.Middle();
    TNylocRing ring{};
    ring.BoreRadius = 0.5 * BasicDiameters(row.Size, CoarsePitch(row.Size)).Minor;
    ring.PocketRadius = 0.5 * (nominalRadius + 0.5 * row.AcrossFlats);
    ring.OuterRadius = ring.PocketRadius - kNylocRingClearance;
    ring.LipRadius = 0.5 * (nominalRadius + ring.PocketRadius);
    ring.LipBottomZ = top - kLipShare * (top - row.MetalHeight);
    ring.TopZ = ring.LipBottomZ - kNylocRingClearance;
    ring.BottomZ = row.MetalHeight + kNylocRingClearance;
    assert(ring.PocketRadius < 0.5 * row.BearingDiameter);
    return ring;
}

TNylocBodies BuildIsoNylocNut(const TIsoPart& part, const TSolidOptions& options)
{
    const int segments = options.Segments;
    RequireIsoSolid(part, {TIsoStandardId::Iso7040}, "the nut with a nylon insert", segments);
    const TNylocNutRow& row = *FindNylocNutRow(part.Size);
    const TNylocRing ring = NylocRing(row);

    TMeshBuilder builder;
    const TSweptShape body = MetalBodyShape(row, ring, segments);
    const TSweptEdges edges = SweepProfiles(builder, body);
    const TBoreRings bore = BuildIsoBore(builder, IsoHookFastener(part), part, row.MetalHeight,
                                         0.5 * row.CountersinkDiameter.Middle(), false, options);
    assert(bore.TopRadius < ring.PocketRadius);
    const std::vector<double> ringAngles = UniformAngles(segments);
    ZipRings(builder, bore.Bottom, ringAngles, edges.First, body.Angles, false);
    // The pocket's floor, from the bore's top out to the pocket's wall.
    ZipRings(builder, bore.Top, ringAngles, edges.Last, body.Angles, true);
    return {builder.Take(), BuildRing(ring, segments)};
}

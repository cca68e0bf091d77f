// The shared pieces of the further standard parts' solids.
#include "solid/iso/more_solid_parts.h"

#include "solid/iso/iso_solids.h"
#include "solid/mesh_builder.h"
#include "solid/ring_zip.h"
#include "thread/iso_thread.h"

#include <cassert>

namespace {

TThreadDiameters Basic(int size)
{
    return BasicDiameters(size, CoarsePitch(size));
}

} // namespace

TFastener IsoHookFastener(const TIsoPart& part)
{
    TFastener hook{};
    hook.Name = IsoFileStem(part);
    hook.Type = part.Standard->Kind == TIsoPartKind::Screw ? TFastenerType::HexBolt
                : part.Standard->Kind == TIsoPartKind::Nut ? TFastenerType::Nut
                                                           : TFastenerType::Washer;
    hook.Dims.Diameter = static_cast<float>(part.Size);
    hook.Dims.CoreDiameter = static_cast<float>(Basic(part.Size).Minor);
    hook.Dims.Pitch = static_cast<float>(CoarsePitch(part.Size));
    double length = part.Length.value_or(0.0);
    if (part.Standard->Id == TIsoStandardId::Iso10642)
        length -= FindCountersunkHeadRow(part.Size)->HeadHeight;
    hook.Dims.Length = static_cast<float>(length);
    return hook;
}

TSweptShape HexSocketShape(double width, double top, double depth, int segments)
{
    const double apothem = 0.5 * width;
    const double floor = top - depth;
    TSweptShape shape;
    shape.Angles = SharpHexagonAngles(segments);
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double wall = SharpHexagonRadiusAt(apothem, angle);
        profile = {{wall, top}, {wall, floor}, {0.0, floor}};
    };
    return shape;
}

void SinkHexSocket(TMeshBuilder& builder, const TSweptShape& head, const TRing& headTop,
                   double width, double top, double depth, int segments)
{
    const TSweptShape socket = HexSocketShape(width, top, depth, segments);
    const TSweptEdges socketEdges = SweepProfiles(builder, socket);
    ZipRings(builder, socketEdges.First, socket.Angles, headTop, head.Angles, true);
}

void BuildIsoShaft(TMeshBuilder& builder, const TShaftJoint& joint, const TIsoPart& part,
                   const TSolidOptions& options)
{
    if (options.Shaft) {
        options.Shaft(builder, joint);
        return;
    }
    TIsoPart shaftPart = part;
    shaftPart.Length = joint.Fastener.Dims.Length;
    BuildPlainIsoShaft(builder, IsoShaftLayout(shaftPart), joint.Ring, joint.Z, joint.Segments);
}

TBoreRings BuildIsoBore(TMeshBuilder& builder, const TFastener& hook, const TIsoPart& part,
                        double top, double mouth, bool topSink, const TSolidOptions& options)
{
    const int segments = options.Segments;
    if (options.Bore.Build) {
        const double radius =
            options.Bore.FaceRadius ? options.Bore.FaceRadius(hook) : 0.5 * hook.Dims.CoreDiameter;
        const TBoreJoint joint = AddBoreJoint(builder, hook, segments, radius, top);
        options.Bore.Build(builder, joint);
        return {joint.Bottom, joint.Top, radius, radius};
    }
    const double bore = 0.5 * Basic(part.Size).Pitch;
    const double sink = mouth - bore;
    assert(sink > 0.0 && 2.0 * sink < top);
    const TRing bottomMouth = builder.AddRing(mouth, 0.0, segments);
    const TRing bottomBore = builder.AddRing(bore, sink, segments);
    const TRing topBore = builder.AddRing(bore, topSink ? top - sink : top, segments);
    builder.JoinRings(bottomMouth, bottomBore, false);
    builder.JoinRings(bottomBore, topBore, false);
    if (!topSink)
        return {bottomMouth, topBore, mouth, bore};
    const TRing topMouth = builder.AddRing(mouth, top, segments);
    builder.JoinRings(topBore, topMouth, false);
    return {bottomMouth, topMouth, mouth, mouth};
}

double RunTipRadius(const TIsoPart& part, const TRunMaker& run)
{
    return run.TipRadius ? run.TipRadius() : 0.5 * Basic(part.Size).Minor;
}

TRunRings BuildRun(TMeshBuilder& builder, const TIsoPart& part, int segments, const TRunMaker& run,
                   const TRunEnd& bottom, const TRunEnd& top)
{
    assert(bottom.Z < top.Z);
    if (run.Build)
        return run.Build(builder, bottom, top);
    // The plain stretch: each end's chamfer out to d2, and the cylinder of d2 between them.
    const double thread = 0.5 * Basic(part.Size).Pitch;
    assert(bottom.Radius < thread && top.Radius < thread);
    const double low = bottom.Z + (thread - bottom.Radius) / bottom.Slope;
    const double high = top.Z - (thread - top.Radius) / top.Slope;
    assert(low < high);
    TRunRings rings{builder.AddRing(bottom.Radius, bottom.Z, segments),
                    builder.AddRing(top.Radius, top.Z, segments)};
    const TRing lowRing = builder.AddRing(thread, low, segments);
    const TRing highRing = builder.AddRing(thread, high, segments);
    builder.JoinRings(rings.Bottom, lowRing, true);
    builder.JoinRings(lowRing, highRing, true);
    builder.JoinRings(highRing, rings.Top, true);
    return rings;
}

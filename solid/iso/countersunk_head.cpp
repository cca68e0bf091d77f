// ISO 10642's countersunk head: a 90° cone from d at z = -k up to dk at the top face (z = 0),
// and the hexagon socket t deep in the top face.
#include "solid/iso/more_solid_parts.h"
#include "solid/sample_angles.h"

TMesh BuildIsoCountersunkScrew(const TIsoPart& part, const TSolidOptions& options)
{
    const int segments = options.Segments;
    RequireIsoSolid(part, {TIsoStandardId::Iso10642}, "the countersunk screw", segments);
    const TCountersunkHeadRow& row = *FindCountersunkHeadRow(part.Size);
    const double radius = 0.5 * part.Size;
    const double rim = 0.5 * row.HeadDiameter;
    const double coneBottom = -row.HeadHeight;

    TMeshBuilder builder;
    // The cone at the rings' own angles: its lower ring is the shaft's joint.
    TSweptShape cone;
    cone.Angles = UniformAngles(segments);
    cone.ProfileAt = [=](double, TProfile& profile) {
        profile = {{radius, coneBottom}, {rim, 0.0}};
    };
    const TSweptEdges coneEdges = SweepProfiles(builder, cone);
    SinkHexSocket(builder, cone, coneEdges.Last, row.SocketWidth, 0.0, row.SocketDepth, segments);

    const TFastener hook = IsoHookFastener(part);
    BuildIsoShaft(builder, {hook, segments, radius, coneBottom, coneEdges.First}, part, options);
    return builder.Take();
}

// ISO 7380-1's button head: the side of dk up from the bearing face, the dome of radius rf up to
// the flat top of dL at k, and the hexagon socket t deep in the flat top.
#include "solid/iso/more_solid_parts.h"
#include "solid/sample_angles.h"

#include <cmath>

TMesh BuildIsoButtonHeadScrew(const TIsoPart& part, const TSolidOptions& options)
{
    const int segments = options.Segments;
    RequireIsoSolid(part, {TIsoStandardId::Iso7380}, "the button head screw", segments);
    const TButtonHeadRow& row = *FindButtonHeadRow(part.Size);
    const double radius = 0.5 * part.Size;
    const double outer = 0.5 * row.HeadDiameter;
    const double flat = 0.5 * row.TopDiameter;
    const double rimZ = ButtonHeadRimHeight(row);
    const double centreZ = ButtonHeadDomeCentre(row);
    // The dome's arc from the side up to the flat top, stepped as finely as the turn round the
    // axis.
    const double fromAngle = std::atan2(rimZ - centreZ, outer);
    const double toAngle = std::atan2(row.HeadHeight - centreZ, flat);
    const int steps = ArcSteps(toAngle - fromAngle, segments);

    TMeshBuilder builder;
    // Round the axis at the rings' own angles: the bearing face's inner ring is the shaft's
    // joint.
    TSweptShape head;
    head.Angles = UniformAngles(segments);
    head.ProfileAt = [=, &row](double, TProfile& profile) {
        profile = {{radius, 0.0}, {outer, 0.0}};
        for (int s = 0; s <= steps; ++s) {
            const double angle = fromAngle + (toAngle - fromAngle) * s / steps;
            profile.push_back(
                {row.DomeRadius * std::cos(angle), centreZ + row.DomeRadius * std::sin(angle)});
        }
        // The arc's ends are the side's top and the flat's edge, exactly.
        profile[2] = {outer, rimZ};
        profile.back() = {flat, row.HeadHeight};
    };
    const TSweptEdges headEdges = SweepProfiles(builder, head);
    SinkHexSocket(builder, head, headEdges.Last, row.SocketWidth, row.HeadHeight, row.SocketDepth,
                  segments);

    const TFastener hook = IsoHookFastener(part);
    BuildIsoShaft(builder, {hook, segments, radius, 0.0, headEdges.First}, part, options);
    return builder.Take();
}

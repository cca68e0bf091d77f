// ISO 4161's nut and ISO 4162's bolt with flange: a hexagon standing on a round flange of dc,
// c thick at its rim, the hexagon's top chamfered at 30° down from the circle touching its
// flats.
#include "solid/iso/more_solid_parts.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"

TMesh BuildIsoFlangeNut(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso4161}, "the flange nut", options.Segments);
    const TFlangeNutRow& row = *FindFlangeNutRow(part.Size);
    const double top = row.Height.Middle();
    const TSweptShape body = HexOnCollarShape(row.AcrossFlats, row.FlangeDiameter,
                                              row.FlangeThickness, top, false, options.Segments);
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, body);
    const TBoreRings bore = BuildIsoBore(builder, IsoHookFastener(part), part, top,
                                         0.5 * row.CountersinkDiameter.Middle(), true, options);
    const std::vector<double> ringAngles = UniformAngles(options.Segments);
    ZipRings(builder, bore.Bottom, ringAngles, edges.First, body.Angles, false);
    ZipRings(builder, bore.Top, ringAngles, edges.Last, body.Angles, true);
    return builder.Take();
}

TMesh BuildIsoFlangeBolt(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso4162}, "the flange bolt", options.Segments);
    const TFlangeBoltRow& row = *FindFlangeBoltRow(part.Size);
    const TSweptShape head =
        HexOnCollarShape(row.AcrossFlats, row.FlangeDiameter, row.FlangeThickness, row.HeadHeight,
                         true, options.Segments);
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, head);
    const TFastener hook = IsoHookFastener(part);
    const double radius = 0.5 * part.Size;
    const TShaftJoint joint{hook, options.Segments, radius, 0.0,
                            builder.AddRing(radius, 0.0, options.Segments)};
    ZipRings(builder, joint.Ring, UniformAngles(options.Segments), edges.First, head.Angles, false);
    BuildIsoShaft(builder, joint, part, options);
    return builder.Take();
}

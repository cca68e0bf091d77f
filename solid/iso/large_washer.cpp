// ISO 7093-1's large washer: a flat ring of d1 and d2, h thick.
#include "solid/iso/more_solid_parts.h"
#include "solid/sample_angles.h"

TMesh BuildIsoLargeWasher(const TIsoPart& part, int segments)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso7093}, "the large washer", segments);
    const TPlainWasherRow& row = *FindLargeWasherRow(part.Size);
    const double hole = 0.5 * row.InnerDiameter;
    const double outer = 0.5 * row.OuterDiameter;
    const double top = row.Thickness;
    TSweptShape shape;
    shape.Angles = UniformAngles(segments);
    shape.ProfileAt = [=](double, TProfile& profile) {
        profile = {{hole, 0.0}, {outer, 0.0}, {outer, top}, {hole, top}};
    };
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, shape);
    builder.JoinRings(edges.First, edges.Last, false);
    return builder.Take();
}

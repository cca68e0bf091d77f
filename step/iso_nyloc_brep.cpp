// ISO 7040's two bodies: the metal nut, the sharp hexagon chamfered on both faces with its bore
// of D2 countersunk from da at the bearing face, the pocket over m and the lip above it; and the
// nylon ring in the pocket, clear of the nut all round.
#include "solid/iso/iso_more_solids.h"
#include "standard/iso_more_tables.h"
#include "standard/iso_tables.h"
#include "step/hex_sides.h"
#include "step/iso_breps.h"
#include "step/sharp_hex_sides.h"
#include "thread/iso_thread.h"

namespace {

// The profile runs as the mesh solid's (solid/iso/nyloc_nut.cpp) does, from the top face's edge
// at dw in over the lip's top, down its opening, out under it, down the pocket's wall, in over
// the pocket's floor at m, down the bore, out along the countersink and the bearing face to dw.
TBrep BuildMetalNut(const TIsoPart& part, const TNylocNutRow& row, const TNylocRing& ring)
{
    const double top = row.Height.Middle();
    const double face = 0.5 * row.BearingDiameter;
    const double bore = 0.5 * BasicDiameters(part.Size, CoarsePitch(part.Size)).Pitch;
    const double mouth = 0.5 * row.CountersinkDiameter.Middle();
    const std::vector<TProfileNode> nodes{{face, top, FlatMiddleAngles()},
                                          {ring.LipRadius, top},
                                          {ring.LipRadius, ring.LipBottomZ},
                                          {ring.PocketRadius, ring.LipBottomZ},
                                          {ring.PocketRadius, row.MetalHeight},
                                          {bore, row.MetalHeight},
                                          {bore, mouth - bore},
                                          {mouth, 0.0},
                                          {face, 0.0, FlatMiddleAngles()}};
    TBrep brep;
    const std::vector<TBrepRing> rings =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    AddSharpHexSides(brep, 0.5 * row.AcrossFlats, IsoChamferRadiusPerHeight(), {rings.back(), true},
                     {rings.front(), true});
    return brep;
}

TBrep BuildNylonRing(const TNylocRing& ring)
{
    TBrep brep;
    Revolve(brep,
            {{ring.BoreRadius, ring.BottomZ},
             {ring.OuterRadius, ring.BottomZ},
             {ring.OuterRadius, ring.TopZ},
             {ring.BoreRadius, ring.TopZ}},
            std::vector<TProfileStep>(4), true);
    return brep;
}

} // namespace

std::vector<TBrep> BuildIsoNylocNutBreps(const TIsoPart& part)
{
    const TNylocNutRow& row = *FindNylocNutRow(part.Size);
    const TNylocRing ring = NylocRing(row);
    std::vector<TBrep> bodies;
    bodies.push_back(BuildMetalNut(part, row, ring));
    bodies.push_back(BuildNylonRing(ring));
    return bodies;
}

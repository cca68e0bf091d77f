// The ISO screws: the shaft as IsoShaftLayout draws it (shank, run-out cone, thread at d2, tip
// chamfer to d1) under a hexagon head on its washer face or on a flange, or a socket head.
#include "solid/iso/iso_solids.h"
#include "standard/iso_more_tables.h"
#include "standard/iso_tables.h"
#include "step/hex_sides.h"
#include "step/iso_breps.h"
#include "step/iso_shaft_nodes.h"
#include "step/sharp_hex_sides.h"

std::vector<TProfileNode> IsoShaftNodes(const TIsoPart& part, double top)
{
    const TIsoShaftLayout shaft = IsoShaftLayout(part);
    std::vector<TProfileNode> nodes{{0.0, top - shaft.Length},
                                    {shaft.TipRadius, top - shaft.Length},
                                    {shaft.ThreadRadius, top + shaft.TipTopZ},
                                    {shaft.ThreadRadius, top + shaft.ThreadTopZ},
                                    {shaft.ShankRadius, top + shaft.ShankBottomZ}};
    if (shaft.ShankBottomZ < 0.0)
        nodes.push_back({shaft.ShankRadius, top});
    return nodes;
}

namespace {

// The shaft, the bearing face out to a collar of `collarRadius` (the washer face, a flange), up
// the collar's side to `collarTop`, and the sharp hexagon of `acrossFlats` from there up to its
// chamfered top at `headHeight`.
TBrep HexOnCollarBrep(const TIsoPart& part, double acrossFlats, double collarRadius,
                      double collarTop, double headHeight)
{
    const double apothem = 0.5 * acrossFlats;
    TBrep brep;
    std::vector<TProfileNode> nodes = IsoShaftNodes(part);
    nodes.push_back({collarRadius, 0.0});
    nodes.push_back({collarRadius, collarTop});
    const std::vector<TBrepRing> shaft =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    const std::vector<TBrepRing> topFace =
        Revolve(brep, {{apothem, headHeight, FlatMiddleAngles()}, {0.0, headHeight}}, {{}});
    AddSharpHexSides(brep, apothem, IsoChamferRadiusPerHeight(), {shaft.back(), false},
                     {topFace.front(), true});
    return brep;
}

} // namespace

TBrep BuildIsoHexScrewBrep(const TIsoPart& part)
{
    const THexHeadRow& row = *FindHexHeadRow(part.Size);
    return HexOnCollarBrep(part, row.AcrossFlats, 0.5 * row.WasherFaceDiameter,
                           row.WasherFaceHeight.Middle(), row.HeadHeight);
}

TBrep BuildIsoFlangeScrewBrep(const TIsoPart& part)
{
    const TFlangeBoltRow& row = *FindFlangeBoltRow(part.Size);
    return HexOnCollarBrep(part, row.AcrossFlats, 0.5 * row.FlangeDiameter, row.FlangeThickness,
                           row.HeadHeight);
}

TBrep BuildIsoSocketScrewBrep(const TIsoPart& part)
{
    const TSocketHeadRow& row = *FindSocketHeadRow(part.Size);
    const double top = row.HeadHeight;
    TBrep brep;
    std::vector<TProfileNode> nodes = IsoShaftNodes(part);
    nodes.push_back({0.5 * row.HeadDiameter, 0.0});
    nodes.push_back({0.5 * row.HeadDiameter, top});
    const std::vector<TBrepRing> rings =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    TBrepLoop socket = AddSharpHexSocket(brep, 0.5 * row.SocketWidth, top - row.SocketDepth, top);
    brep.AddFace({brep.AddSurface(TPlane{AxisFrame(top)}),
                  true,
                  {RingLoop(rings.back(), true), std::move(socket)}});
    return brep;
}

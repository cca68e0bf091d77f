// ISO 10642's countersunk and ISO 7380-1's button head screws: the shaft as IsoShaftLayout draws
// it, threaded to the head, under a 90° cone or a side and a spherical dome, and the sharp
// hexagon socket in the flat top.
#include "solid/iso/iso_solids.h"
#include "standard/iso_more_tables.h"
#include "step/iso_breps.h"
#include "step/iso_shaft_nodes.h"
#include "step/sharp_hex_sides.h"

#include <utility>
#include <vector>

namespace {

// The flat top at `top` from the profile's last ring in to the socket of width s, t deep.
void AddSocketTop(TBrep& brep, const TBrepRing& rim, double socketWidth, double socketDepth,
                  double top)
{
    TBrepLoop socket = AddSharpHexSocket(brep, 0.5 * socketWidth, top - socketDepth, top);
    brep.AddFace(
        {brep.AddSurface(TPlane{AxisFrame(top)}), true, {RingLoop(rim, true), std::move(socket)}});
}

} // namespace

TBrep BuildIsoCountersunkScrewBrep(const TIsoPart& part)
{
    const TCountersunkHeadRow& row = *FindCountersunkHeadRow(part.Size);
    // The length runs over the head: the shaft is l - k long below the cone's foot at z = -k,
    // and the cone rises from d there to dk in the top face at z = 0.
    const double k = row.HeadHeight;
    TBrep brep;
    TIsoPart shaft = part;
    shaft.Length = part.Length.value_or(0.0) - k;
    std::vector<TProfileNode> nodes = IsoShaftNodes(shaft, -k);
    nodes.push_back({0.5 * row.HeadDiameter, 0.0});
    const std::vector<TBrepRing> rings =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    AddSocketTop(brep, rings.back(), row.SocketWidth, row.SocketDepth, 0.0);
    return brep;
}

TBrep BuildIsoButtonHeadScrewBrep(const TIsoPart& part)
{
    const TButtonHeadRow& row = *FindButtonHeadRow(part.Size);
    TBrep brep;
    // The bearing face out to dk, up the side to the dome, over the dome about its centre on
    // the axis to the flat top's edge.
    std::vector<TProfileNode> nodes = IsoShaftNodes(part);
    nodes.push_back({0.5 * row.HeadDiameter, 0.0});
    nodes.push_back({0.5 * row.HeadDiameter, ButtonHeadRimHeight(row)});
    nodes.push_back({0.5 * row.TopDiameter, row.HeadHeight});
    std::vector<TProfileStep> steps(nodes.size() - 1);
    steps.back() = {true, 0.0, ButtonHeadDomeCentre(row)};
    const std::vector<TBrepRing> rings = Revolve(brep, nodes, steps);
    AddSocketTop(brep, rings.back(), row.SocketWidth, row.SocketDepth, row.HeadHeight);
    return brep;
}

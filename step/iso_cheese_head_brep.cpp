// ISO 1207's screw: the shaft under a straight cylindrical cheese head dk wide and k high, the
// slot n wide and t deep across it along the x axis; the slot's walls, the planes y = ±n/2, cut
// the cylinder in straight lines, so every edge is a line or a circle.
#include "standard/iso_tables.h"
#include "step/iso_breps.h"
#include "step/iso_shaft_nodes.h"

#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The head's measures, as the mesh solid (solid/iso/iso_cheese_head.cpp) takes them.
struct TCheeseHead {
    double Radius;
    double Top;   // k
    double Floor; // the slot's floor, t below the top
    double HalfSlot;
    double WallX; // where the walls meet the cylinder: x = ±WallX
};

TCheeseHead CheeseHeadOf(const TCheeseHeadRow& row)
{
    const double radius = 0.5 * row.HeadDiameter;
    const double halfSlot = 0.5 * row.SlotWidth;
    const TCheeseHead head{radius, row.HeadHeight, row.HeadHeight - row.SlotDepth, halfSlot,
                           std::sqrt(radius * radius - halfSlot * halfSlot)};
    assert(head.Floor > 0.0 && head.HalfSlot < head.Radius);
    return head;
}

// One slot wall's edges, `side` +1 for the wall at y = +HalfSlot, -1 for the other; index 0 of
// each pair at x = -WallX, 1 at x = +WallX.
struct TWallEdges {
    std::array<std::uint32_t, 2> FloorCorner, TopCorner;
    std::array<std::uint32_t, 2> Post; // up the cylinder from the floor's corner to the top's
    std::uint32_t FloorLine, TopLine;  // towards +x
};

TWallEdges AddWallEdges(TBrep& brep, const TCheeseHead& head, double side)
{
    const double y = side * head.HalfSlot;
    TWallEdges w{};
    for (std::size_t e = 0; e < 2; ++e) {
        const double x = e == 0 ? -head.WallX : head.WallX;
        w.FloorCorner[e] = brep.AddVertex({x, y, head.Floor});
        w.TopCorner[e] = brep.AddVertex({x, y, head.Top});
        w.Post[e] = AddStraightEdge(brep, w.FloorCorner[e], w.TopCorner[e]);
    }
    w.FloorLine = AddStraightEdge(brep, w.FloorCorner[0], w.FloorCorner[1]);
    w.TopLine = AddStraightEdge(brep, w.TopCorner[0], w.TopCorner[1]);
    return w;
}

// The arc of the head's circle at height z between two vertices, counter-clockwise seen from
// +z; its frame's seam lies at `seam`, away from the arc.
std::uint32_t AddArc(TBrep& brep, const TCheeseHead& head, double z, double seam,
                     std::uint32_t from, std::uint32_t to)
{
    return brep.AddEdge(from, to, brep.AddCurve(TCircle{AxisFrame(z, seam), head.Radius}));
}

// Every edge of the head above the bearing face. North: the wall at y = +HalfSlot and the land
// beyond it; south: y < -HalfSlot. The arcs run counter-clockwise seen from +z.
struct THeadEdges {
    TWallEdges North, South;
    std::uint32_t SeamTop; // where the side's seam (angle 0) meets the floor's east edge
    std::uint32_t FloorSouthEast, FloorNorthEast, FloorWest; // the floor's round ends
    std::uint32_t TopNorth, TopSouth;                        // the lands' round edges
};

THeadEdges AddHeadEdges(TBrep& brep, const TCheeseHead& head)
{
    THeadEdges e{};
    e.North = AddWallEdges(brep, head, 1.0);
    e.South = AddWallEdges(brep, head, -1.0);
    const TWallEdges& n = e.North;
    const TWallEdges& s = e.South;
    e.SeamTop = brep.AddVertex(PointAt(head.Radius, 0.0, head.Floor));
    e.FloorSouthEast = AddArc(brep, head, head.Floor, kPi, s.FloorCorner[1], e.SeamTop);
    e.FloorNorthEast = AddArc(brep, head, head.Floor, kPi, e.SeamTop, n.FloorCorner[1]);
    e.FloorWest = AddArc(brep, head, head.Floor, 0.0, n.FloorCorner[0], s.FloorCorner[0]);
    e.TopNorth = AddArc(brep, head, head.Top, 1.5 * kPi, n.TopCorner[1], n.TopCorner[0]);
    e.TopSouth = AddArc(brep, head, head.Top, 0.5 * kPi, s.TopCorner[0], s.TopCorner[1]);
    return e;
}

// The slot: its walls, each facing into it, and its floor.
void AddSlotFaces(TBrep& brep, const TCheeseHead& head, const THeadEdges& e)
{
    const TWallEdges& n = e.North;
    const TWallEdges& s = e.South;
    brep.AddFace(
        {brep.AddSurface(TPlane{{{0.0, head.HalfSlot, 0.0}, -1.0 * kAxisY, kAxisZ}}),
         true,
         {{{n.FloorLine, true}, {n.Post[1], true}, {n.TopLine, false}, {n.Post[0], false}}}});
    brep.AddFace(
        {brep.AddSurface(TPlane{{{0.0, -head.HalfSlot, 0.0}, kAxisY, kAxisZ}}),
         true,
         {{{s.FloorLine, false}, {s.Post[0], true}, {s.TopLine, true}, {s.Post[1], false}}}});
    brep.AddFace({brep.AddSurface(TPlane{AxisFrame(head.Floor)}),
                  true,
                  {{{e.FloorSouthEast, true},
                    {e.FloorNorthEast, true},
                    {n.FloorLine, false},
                    {e.FloorWest, true},
                    {s.FloorLine, true}}}});
}

// The cylinder from the bearing face's edge up to the lands and down into the slot at either
// end, cut open along its seam at angle 0 from the bearing face up to the floor.
void AddSideFace(TBrep& brep, const TCheeseHead& head, const THeadEdges& e, const TBrepRing& base)
{
    const std::uint32_t seam = AddStraightEdge(brep, base.Vertices.front(), e.SeamTop);
    TBrepLoop loop = RingLoop(base, true);
    // Round the top clockwise seen from +z, from the seam through the south land, the slot's
    // west end and the north land back to the seam.
    const TBrepLoop top = {{seam, true},
                           {e.FloorSouthEast, false},
                           {e.South.Post[1], true},
                           {e.TopSouth, false},
                           {e.South.Post[0], false},
                           {e.FloorWest, false},
                           {e.North.Post[0], true},
                           {e.TopNorth, false},
                           {e.North.Post[1], false},
                           {e.FloorNorthEast, false},
                           {seam, false}};
    loop.insert(loop.end(), top.begin(), top.end());
    brep.AddFace(
        {brep.AddSurface(TCylinder{AxisFrame(0.0), head.Radius}), true, {std::move(loop)}});
}

// The lands' top faces, one on either side of the slot.
void AddTopFaces(TBrep& brep, const TCheeseHead& head, const THeadEdges& e)
{
    brep.AddFace({brep.AddSurface(TPlane{AxisFrame(head.Top)}),
                  true,
                  {{{e.TopNorth, true}, {e.North.TopLine, true}}}});
    brep.AddFace({brep.AddSurface(TPlane{AxisFrame(head.Top)}),
                  true,
                  {{{e.TopSouth, true}, {e.South.TopLine, false}}}});
}

} // namespace

TBrep BuildIsoCheeseScrewBrep(const TIsoPart& part)
{
    const TCheeseHead head = CheeseHeadOf(*FindCheeseHeadRow(part.Size));
    TBrep brep;
    // The bearing face out to the head's cylinder.
    std::vector<TProfileNode> nodes = IsoShaftNodes(part);
    nodes.push_back({head.Radius, 0.0});
    const std::vector<TBrepRing> shaft =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    const THeadEdges edges = AddHeadEdges(brep, head);
    AddSlotFaces(brep, head, edges);
    AddSideFace(brep, head, edges, shaft.back());
    AddTopFaces(brep, head, edges);
    return brep;
}

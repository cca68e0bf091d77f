// Rings of arcs and the surfaces of revolution swept between them.
#include "step/revolved.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace {

// The surface a step sweeps, its frame's reference direction at `seam`: a band's seam, the
// line where its parameter round the axis starts and ends.
TSurface SweptSurface(const TProfileNode& from, const TProfileNode& to, const TProfileStep& step,
                      double seam)
{
    if (step.Arc) {
        const double minor = std::hypot(from.R - step.CentreR, from.Z - step.CentreZ);
        // About a centre on the axis the arc sweeps a sphere, the torus of no major radius.
        if (step.CentreR == 0.0)
            return TSphere{AxisFrame(step.CentreZ, seam), minor};
        return TTorus{AxisFrame(step.CentreZ, seam), step.CentreR, minor};
    }
    const double dr = to.R - from.R;
    const double dz = to.Z - from.Z;
    if (dz == 0.0)
        return TPlane{AxisFrame(from.Z)};
    if (dr == 0.0)
        return TCylinder{AxisFrame(from.Z, seam), from.R};
    // The cone grows along its axis: up where the profile widens going up.
    return TCone{AxisFrame(from.Z, seam, (dr > 0.0) == (dz > 0.0)), from.R,
                 std::atan(std::fabs(dr / dz))};
}

// Whether the face's outward normal is the surface's: the profile's right-hand side, (dz, -dr),
// faces outwards.
bool SweptSameSense(const TProfileNode& from, const TProfileNode& to, const TProfileStep& step)
{
    if (step.Arc) {
        // A convex rim, the solid inside the arc, turns counter-clockwise about its centre.
        const double cross = (from.R - step.CentreR) * (to.Z - step.CentreZ) -
                             (from.Z - step.CentreZ) * (to.R - step.CentreR);
        return cross > 0.0;
    }
    if (to.Z == from.Z)
        return to.R < from.R;
    return to.Z > from.Z;
}

// The band's seam from the first ring's vertex at `seam` to the second's: a line along a
// cylinder or cone, an arc of the profile's circle on a torus.
std::uint32_t AddSeam(TBrep& brep, const TProfileStep& step, std::uint32_t from, std::uint32_t to)
{
    const TVec3 a = brep.Vertices()[from];
    const TVec3 b = brep.Vertices()[to];
    if (!step.Arc)
        return AddStraightEdge(brep, from, to);
    // The seam's plane through the axis, taken from an end off the axis: a pole tells none.
    const TVec3 off = a.X == 0.0 && a.Y == 0.0 ? b : a;
    const double angle = std::atan2(off.Y, off.X);
    const TVec3 centre = PointAt(step.CentreR, angle, step.CentreZ);
    const double radius = Length(a - centre);
    const TVec3 ref = (1.0 / radius) * (a - centre);
    const TVec3 normal = Cross(ref, b - centre);
    // Axis × Ref points from the centre towards b's side, so the arc runs from a to b.
    const TFrame frame{centre, (1.0 / Length(normal)) * normal, ref};
    return brep.AddEdge(from, to, brep.AddCurve(TCircle{frame, radius}));
}

// The face from the ring to its apex on the axis, `ringFirst` where the ring is the step's
// first: the seam from the ring's first vertex to the apex and back, the ring between them
// counter-clockwise (first) or clockwise (second) seen from +z.
void AddApexFace(TBrep& brep, const TProfileNode& from, const TProfileNode& to,
                 const TProfileStep& step, const TBrepRing& ring, bool ringFirst)
{
    const TProfileNode& apexNode = ringFirst ? to : from;
    const std::uint32_t apex = brep.AddVertex({0.0, 0.0, apexNode.Z});
    const std::uint32_t seamEdge = ringFirst ? AddSeam(brep, step, ring.Vertices.front(), apex)
                                             : AddSeam(brep, step, apex, ring.Vertices.front());
    TBrepLoop loop;
    if (ringFirst)
        loop = RingLoop(ring, true);
    loop.push_back({seamEdge, true});
    if (!ringFirst) {
        const TBrepLoop around = RingLoop(ring, false);
        loop.insert(loop.end(), around.begin(), around.end());
    }
    loop.push_back({seamEdge, false});
    brep.AddFace({brep.AddSurface(SweptSurface(from, to, step, ring.Angles.front())),
                  SweptSameSense(from, to, step),
                  {std::move(loop)}});
}

void AddSweptFace(TBrep& brep, const TProfileNode& from, const TProfileNode& to,
                  const TProfileStep& step, const TBrepRing& first, const TBrepRing& second)
{
    const bool band = (!first.Vertices.empty() || !second.Vertices.empty()) && from.Z != to.Z;
    if (!band) {
        TBrepFace face{
            brep.AddSurface(SweptSurface(from, to, step, 0.0)), SweptSameSense(from, to, step), {}};
        if (!first.Vertices.empty())
            face.Loops.push_back(RingLoop(first, true));
        if (!second.Vertices.empty())
            face.Loops.push_back(RingLoop(second, false));
        // A plane's outer bound is the larger ring.
        if (face.Loops.size() == 2 && second.Radius > first.Radius)
            std::swap(face.Loops[0], face.Loops[1]);
        brep.AddFace(std::move(face));
        return;
    }
    // A band round the axis is one loop: the first ring counter-clockwise from the seam, up the
    // seam, the second ring clockwise, down the seam again. A cone or a sphere that closes on
    // the axis has a point there for its ring, the seam's end, as the readers build such a face.
    if (first.Vertices.empty())
        return AddApexFace(brep, from, to, step, second, false);
    if (second.Vertices.empty())
        return AddApexFace(brep, from, to, step, first, true);
    const double seam = first.Angles.front();
    const auto found = std::find(second.Angles.begin(), second.Angles.end(), seam);
    assert(found != second.Angles.end());
    const std::size_t secondStart = static_cast<std::size_t>(found - second.Angles.begin());
    const std::uint32_t seamEdge =
        AddSeam(brep, step, first.Vertices.front(), second.Vertices[secondStart]);
    TBrepLoop loop = RingLoop(first, true);
    loop.push_back({seamEdge, true});
    const TBrepLoop upper = RingLoop(second, false, secondStart);
    loop.insert(loop.end(), upper.begin(), upper.end());
    loop.push_back({seamEdge, false});
    brep.AddFace({brep.AddSurface(SweptSurface(from, to, step, seam)),
                  SweptSameSense(from, to, step),
                  {std::move(loop)}});
}

} // namespace

TBrepRing AddRing(TBrep& brep, double radius, double z, std::vector<double> angles)
{
    assert(radius > 0.0 && !angles.empty());
    TBrepRing ring{radius, z, std::move(angles), {}, {}};
    const std::uint32_t circle = brep.AddCurve(TCircle{AxisFrame(z), radius});
    for (const double angle : ring.Angles)
        ring.Vertices.push_back(brep.AddVertex(PointAt(radius, angle, z)));
    for (std::size_t j = 0; j < ring.Vertices.size(); ++j)
        ring.Arcs.push_back(
            brep.AddEdge(ring.Vertices[j], ring.Vertices[(j + 1) % ring.Vertices.size()], circle));
    return ring;
}

TBrepLoop RingLoop(const TBrepRing& ring, bool counterClockwise, std::size_t start)
{
    const std::size_t count = ring.Arcs.size();
    TBrepLoop loop;
    for (std::size_t j = 0; j < count; ++j) {
        // Counter-clockwise the arcs from `start` on; clockwise the arc ending there first.
        const std::size_t arc =
            counterClockwise ? (start + j) % count : (start + count - 1 - j) % count;
        loop.push_back({ring.Arcs[arc], counterClockwise});
    }
    return loop;
}

std::vector<TBrepRing> Revolve(TBrep& brep, const std::vector<TProfileNode>& nodes,
                               const std::vector<TProfileStep>& steps, bool closed)
{
    const std::size_t stepCount = closed ? nodes.size() : nodes.size() - 1;
    assert(steps.size() == stepCount);
    std::vector<TBrepRing> rings;
    for (const TProfileNode& node : nodes)
        rings.push_back(node.R > 0.0 ? AddRing(brep, node.R, node.Z, node.Cuts) : TBrepRing{});
    for (std::size_t i = 0; i < stepCount; ++i) {
        const std::size_t next = (i + 1) % nodes.size();
        AddSweptFace(brep, nodes[i], nodes[next], steps[i], rings[i], rings[next]);
    }
    return rings;
}

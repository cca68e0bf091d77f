// TBrep's parts and its two checks: the uses of every edge, and the edges against the geometry.
#include "step/brep.h"

#include <algorithm>
#include <cassert>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
constexpr int kSamplesPerEdge = 16;

std::uint32_t UseStart(const TBrep& brep, TEdgeUse use)
{
    const TBrepEdge& edge = brep.Edges()[use.Edge];
    return use.Forward ? edge.Start : edge.End;
}

std::uint32_t UseEnd(const TBrep& brep, TEdgeUse use)
{
    const TBrepEdge& edge = brep.Edges()[use.Edge];
    return use.Forward ? edge.End : edge.Start;
}

std::string Where(std::size_t face, std::size_t loop)
{
    return "face " + std::to_string(face) + " loop " + std::to_string(loop);
}

// The parameter range an edge covers, from its start to its end.
struct TEdgeRange {
    double From;
    double To;
};

std::optional<TEdgeRange> RangeOf(const TBrep& brep, const TBrepEdge& edge)
{
    const TCurve& curve = brep.Curves()[edge.Curve];
    const double from = ParameterOf(curve, brep.Vertices()[edge.Start]);
    double to = ParameterOf(curve, brep.Vertices()[edge.End]);
    if (IsPeriodic(curve) && to <= from + 1e-12)
        to += kFullTurn;
    if (!(to > from))
        return std::nullopt;
    return TEdgeRange{from, to};
}

// The edge's points from start to end, the ends included.
std::vector<TVec3> EdgePoints(const TBrep& brep, const TBrepEdge& edge, const TEdgeRange& range)
{
    std::vector<TVec3> points;
    const TCurve& curve = brep.Curves()[edge.Curve];
    for (int s = 0; s <= kSamplesPerEdge; ++s)
        points.push_back(
            PointOn(curve, range.From + (range.To - range.From) * s / kSamplesPerEdge));
    return points;
}

// Twice the area the loop encloses in the plane's own coordinates, positive where it turns
// counter-clockwise about the plane's normal.
double TwiceLoopArea(const TBrep& brep, const TPlane& plane, const TBrepLoop& loop)
{
    double area = 0.0;
    for (const TEdgeUse& use : loop) {
        const TBrepEdge& edge = brep.Edges()[use.Edge];
        const std::optional<TEdgeRange> range = RangeOf(brep, edge);
        assert(range);
        std::vector<TVec3> points = EdgePoints(brep, edge, *range);
        if (!use.Forward)
            std::reverse(points.begin(), points.end());
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const TVec3 a = plane.Frame.Local(points[i]);
            const TVec3 b = plane.Frame.Local(points[i + 1]);
            area += a.X * b.Y - b.X * a.Y;
        }
    }
    return area;
}

std::optional<std::string> FindEdgeFault(const TBrep& brep, std::size_t e, double tolerance)
{
    const TBrepEdge& edge = brep.Edges()[e];
    const TCurve& curve = brep.Curves()[edge.Curve];
    const std::string name = "edge " + std::to_string(e);
    for (const std::uint32_t v : {edge.Start, edge.End}) {
        const TVec3 p = brep.Vertices()[v];
        if (Length(PointOn(curve, ParameterOf(curve, p)) - p) > tolerance)
            return name + " does not pass through vertex " + std::to_string(v);
    }
    if (!RangeOf(brep, edge))
        return name + " runs against its curve";
    return std::nullopt;
}

} // namespace

TBrepLoop ReversedLoop(const TBrepLoop& loop)
{
    TBrepLoop reversed(loop.rbegin(), loop.rend());
    for (TEdgeUse& use : reversed)
        use.Forward = !use.Forward;
    return reversed;
}

std::uint32_t TBrep::AddVertex(TVec3 point)
{
    vertices_.push_back(point);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

std::uint32_t TBrep::AddSurface(TSurface surface)
{
    surfaces_.push_back(surface);
    return static_cast<std::uint32_t>(surfaces_.size() - 1);
}

std::uint32_t TBrep::AddEdge(std::uint32_t start, std::uint32_t end, std::uint32_t curve)
{
    assert(start < vertices_.size() && end < vertices_.size() && curve < curves_.size());
    edges_.push_back({start, end, curve});
    return static_cast<std::uint32_t>(edges_.size() - 1);
}

void TBrep::AddFace(TBrepFace face)
{
    assert(face.Surface < surfaces_.size() && !face.Loops.empty());
    faces_.push_back(std::move(face));
}

std::uint32_t AddStraightEdge(TBrep& brep, std::uint32_t from, std::uint32_t to)
{
    const TVec3 a = brep.Vertices()[from];
    const TVec3 d = brep.Vertices()[to] - a;
    return brep.AddEdge(from, to, brep.AddCurve(TLine{a, (1.0 / Length(d)) * d}));
}

std::optional<std::string> FindTopologyFault(const TBrep& brep)
{
    std::vector<int> forward(brep.Edges().size(), 0);
    std::vector<int> backward(brep.Edges().size(), 0);
    for (std::size_t f = 0; f < brep.Faces().size(); ++f) {
        const TBrepFace& face = brep.Faces()[f];
        for (std::size_t l = 0; l < face.Loops.size(); ++l) {
            const TBrepLoop& loop = face.Loops[l];
            if (loop.empty())
                return Where(f, l) + " is empty";
            for (std::size_t u = 0; u < loop.size(); ++u) {
                if (loop[u].Edge >= brep.Edges().size())
                    return Where(f, l) + " names no edge";
                const TEdgeUse next = loop[(u + 1) % loop.size()];
                if (next.Edge >= brep.Edges().size() ||
                    UseEnd(brep, loop[u]) != UseStart(brep, next))
                    return Where(f, l) + " breaks after edge " + std::to_string(loop[u].Edge);
                ++(loop[u].Forward ? forward : backward)[loop[u].Edge];
            }
        }
    }
    for (std::size_t e = 0; e < brep.Edges().size(); ++e) {
        if (forward[e] > 1 || backward[e] > 1)
            return "edge " + std::to_string(e) + " is used twice " +
                   (forward[e] > 1 ? "forward" : "backward");
        if (forward[e] == 0 || backward[e] == 0)
            return "edge " + std::to_string(e) + " is never used " +
                   (forward[e] == 0 ? "forward" : "backward");
    }
    return std::nullopt;
}

std::optional<std::string> FindGeometryFault(const TBrep& brep, double tolerance)
{
    for (std::size_t e = 0; e < brep.Edges().size(); ++e)
        if (auto fault = FindEdgeFault(brep, e, tolerance))
            return fault;
    for (std::size_t f = 0; f < brep.Faces().size(); ++f) {
        const TBrepFace& face = brep.Faces()[f];
        const TSurface& surface = brep.Surfaces()[face.Surface];
        for (std::size_t l = 0; l < face.Loops.size(); ++l) {
            for (const TEdgeUse& use : face.Loops[l]) {
                const TBrepEdge& edge = brep.Edges()[use.Edge];
                for (const TVec3& p : EdgePoints(brep, edge, *RangeOf(brep, edge)))
                    if (DistanceTo(surface, p) > tolerance)
                        return "edge " + std::to_string(use.Edge) + " leaves the surface of face " +
                               std::to_string(f);
            }
            const auto* plane = std::get_if<TPlane>(&surface);
            if (plane == nullptr)
                continue;
            const double area = TwiceLoopArea(brep, *plane, face.Loops[l]);
            const bool outer = l == 0;
            if ((area > 0.0) != (face.SameSense == outer))
                return Where(f, l) + " turns the wrong way";
        }
    }
    return std::nullopt;
}

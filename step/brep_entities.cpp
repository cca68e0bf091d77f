// The geometry and topology instances of an exact solid, bottom up.
#include "step/brep_entities.h"

#include "step/shared_values.h"

#include <array>
#include <cassert>

namespace {

// Points, directions and placements by value: a solid's frames share their axes and origins
// over and over, and each is written once, which spares the file a third of its numbers.
class TSharedValues {
public:
    TSharedValues(TStepWriter& out, std::size_t expected)
        : out_(out), points_(expected), directions_(expected / 4), placements_(expected / 4)
    {
    }

    TStepRef Point(TVec3 p)
    {
        return points_.Find({p.X, p.Y, p.Z}, [&] { return WritePoint(out_, p); });
    }
    TStepRef Direction(TVec3 d)
    {
        return directions_.Find({d.X, d.Y, d.Z}, [&] { return WriteDirection(out_, d); });
    }
    TStepRef Placement(const TFrame& f)
    {
        return placements_.Find({f.Origin.X, f.Origin.Y, f.Origin.Z, f.Axis.X, f.Axis.Y, f.Axis.Z,
                                 f.Ref.X, f.Ref.Y, f.Ref.Z},
                                [&] {
                                    const TStepRef origin = Point(f.Origin);
                                    const TStepRef axis = Direction(f.Axis);
                                    const TStepRef direction = Direction(f.Ref);
                                    const TStepRef ref = out_.Begin("AXIS2_PLACEMENT_3D");
                                    out_.Text("").Ref(origin).Ref(axis).Ref(direction);
                                    out_.End();
                                    return ref;
                                });
    }

private:
    TStepWriter& out_;
    TValueRefs<3> points_;
    TValueRefs<3> directions_;
    TValueRefs<9> placements_;
};

TStepRef WriteCurve(TStepWriter& out, TSharedValues& shared, const TCurve& curve)
{
    if (const auto* line = std::get_if<TLine>(&curve)) {
        const TStepRef origin = shared.Point(line->Origin);
        const TStepRef direction = shared.Direction(line->Direction);
        const TStepRef vector = out.Begin("VECTOR");
        out.Text("").Ref(direction).Real(1.0);
        out.End();
        const TStepRef ref = out.Begin("LINE");
        out.Text("").Ref(origin).Ref(vector);
        out.End();
        return ref;
    }
    if (const auto* circle = std::get_if<TCircle>(&curve)) {
        const TStepRef frame = shared.Placement(circle->Frame);
        const TStepRef ref = out.Begin("CIRCLE");
        out.Text("").Ref(frame).Real(circle->Radius);
        out.End();
        return ref;
    }
    if (const auto* hyperbola = std::get_if<THyperbola>(&curve)) {
        const TStepRef frame = shared.Placement(hyperbola->Frame);
        const TStepRef ref = out.Begin("HYPERBOLA");
        out.Text("").Ref(frame).Real(hyperbola->SemiAxis).Real(hyperbola->SemiImagAxis);
        out.End();
        return ref;
    }
    const auto& spline = std::get<TBSplineCurve>(curve);
    std::vector<TStepRef> controls;
    controls.reserve(spline.Controls.size());
    for (const TVec3& p : spline.Controls)
        controls.push_back(shared.Point(p));
    const TStepRef ref = out.Begin("B_SPLINE_CURVE_WITH_KNOTS");
    out.Text("").Integer(spline.Degree).Refs(controls).Enumeration("UNSPECIFIED");
    out.Boolean(false).Boolean(false).Integers(spline.Multiplicities).Reals(spline.Knots);
    out.Enumeration("UNSPECIFIED");
    out.End();
    return ref;
}

TStepRef WriteSurface(TStepWriter& out, TSharedValues& shared, const TSurface& surface)
{
    if (const auto* plane = std::get_if<TPlane>(&surface)) {
        const TStepRef frame = shared.Placement(plane->Frame);
        const TStepRef ref = out.Begin("PLANE");
        out.Text("").Ref(frame);
        out.End();
        return ref;
    }
    if (const auto* cylinder = std::get_if<TCylinder>(&surface)) {
        const TStepRef frame = shared.Placement(cylinder->Frame);
        const TStepRef ref = out.Begin("CYLINDRICAL_SURFACE");
        out.Text("").Ref(frame).Real(cylinder->Radius);
        out.End();
        return ref;
    }
    if (const auto* cone = std::get_if<TCone>(&surface)) {
        const TStepRef frame = shared.Placement(cone->Frame);
        const TStepRef ref = out.Begin("CONICAL_SURFACE");
        out.Text("").Ref(frame).Real(cone->Radius).Real(cone->SemiAngle);
        out.End();
        return ref;
    }
    if (const auto* sphere = std::get_if<TSphere>(&surface)) {
        const TStepRef frame = shared.Placement(sphere->Frame);
        const TStepRef ref = out.Begin("SPHERICAL_SURFACE");
        out.Text("").Ref(frame).Real(sphere->Radius);
        out.End();
        return ref;
    }
    const auto& torus = std::get<TTorus>(surface);
    const TStepRef frame = shared.Placement(torus.Frame);
    const TStepRef ref = out.Begin("TOROIDAL_SURFACE");
    out.Text("").Ref(frame).Real(torus.MajorRadius).Real(torus.MinorRadius);
    out.End();
    return ref;
}

TStepRef WriteLoop(TStepWriter& out, const TBrepLoop& loop, const std::vector<TStepRef>& edges,
                   std::vector<TStepRef>& uses)
{
    uses.clear();
    for (const TEdgeUse& use : loop) {
        uses.push_back(out.Begin("ORIENTED_EDGE"));
        out.Text("").Derived().Derived().Ref(edges[use.Edge]).Boolean(use.Forward);
        out.End();
    }
    const TStepRef ref = out.Begin("EDGE_LOOP");
    out.Text("").Refs(uses);
    out.End();
    return ref;
}

// `uses` and `bounds` are room the faces share, so that no face asks for memory of its own.
TStepRef WriteFace(TStepWriter& out, const TBrepFace& face, const std::vector<TStepRef>& edges,
                   const std::vector<TStepRef>& surfaces, std::vector<TStepRef>& uses,
                   std::vector<TStepRef>& bounds)
{
    bounds.clear();
    for (std::size_t l = 0; l < face.Loops.size(); ++l) {
        const TStepRef loop = WriteLoop(out, face.Loops[l], edges, uses);
        bounds.push_back(out.Begin(l == 0 ? "FACE_OUTER_BOUND" : "FACE_BOUND"));
        out.Text("").Ref(loop).Boolean(true);
        out.End();
    }
    const TStepRef ref = out.Begin("ADVANCED_FACE");
    out.Text("").Refs(bounds).Ref(surfaces[face.Surface]).Boolean(face.SameSense);
    out.End();
    return ref;
}

} // namespace

TStepRef WritePoint(TStepWriter& out, TVec3 p)
{
    const TStepRef ref = out.Begin("CARTESIAN_POINT");
    const std::array<double, 3> xyz = {p.X, p.Y, p.Z};
    out.Text("").Reals(xyz);
    out.End();
    return ref;
}

TStepRef WriteDirection(TStepWriter& out, TVec3 d)
{
    const TStepRef ref = out.Begin("DIRECTION");
    const std::array<double, 3> xyz = {d.X, d.Y, d.Z};
    out.Text("").Reals(xyz);
    out.End();
    return ref;
}

TStepRef WritePlacement(TStepWriter& out, const TFrame& frame)
{
    const TStepRef origin = WritePoint(out, frame.Origin);
    const TStepRef axis = WriteDirection(out, frame.Axis);
    const TStepRef direction = WriteDirection(out, frame.Ref);
    const TStepRef ref = out.Begin("AXIS2_PLACEMENT_3D");
    out.Text("").Ref(origin).Ref(axis).Ref(direction);
    out.End();
    return ref;
}

TStepRef WriteBrepEntities(TStepWriter& out, const TBrep& brep, std::string_view name)
{
    TSharedValues shared(out, brep.Vertices().size() + brep.Curves().size());
    std::vector<TStepRef> vertices;
    vertices.reserve(brep.Vertices().size());
    for (const TVec3& p : brep.Vertices()) {
        const TStepRef point = shared.Point(p);
        vertices.push_back(out.Begin("VERTEX_POINT"));
        out.Text("").Ref(point);
        out.End();
    }
    std::vector<TStepRef> curves;
    curves.reserve(brep.Curves().size());
    for (const TCurve& curve : brep.Curves())
        curves.push_back(WriteCurve(out, shared, curve));
    std::vector<TStepRef> edges;
    edges.reserve(brep.Edges().size());
    for (const TBrepEdge& edge : brep.Edges()) {
        edges.push_back(out.Begin("EDGE_CURVE"));
        out.Text("").Ref(vertices[edge.Start]).Ref(vertices[edge.End]).Ref(curves[edge.Curve]);
        out.Boolean(true);
        out.End();
    }
    std::vector<TStepRef> surfaces;
    surfaces.reserve(brep.Surfaces().size());
    for (const TSurface& surface : brep.Surfaces())
        surfaces.push_back(WriteSurface(out, shared, surface));
    std::vector<TStepRef> faces;
    faces.reserve(brep.Faces().size());
    std::vector<TStepRef> uses;
    std::vector<TStepRef> bounds;
    for (const TBrepFace& face : brep.Faces())
        faces.push_back(WriteFace(out, face, edges, surfaces, uses, bounds));
    const TStepRef shell = out.Begin("CLOSED_SHELL");
    out.Text("").Refs(faces);
    out.End();
    const TStepRef solid = out.Begin("MANIFOLD_SOLID_BREP");
    out.Text(name).Ref(shell);
    out.End();
    return solid;
}

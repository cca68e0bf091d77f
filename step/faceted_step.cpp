// WriteFacetedStep: a checked mesh as a faceted B-rep, each triangle a face on its own plane.
#include "step/brep_entities.h"
#include "step/step_product.h"
#include "step/step_real.h"

#include <array>
#include <cassert>
#include <charconv>
#include <vector>

namespace {

// The point as the file holds it: the shortest digits of each single-precision coordinate, read
// back as doubles. Each triangle's plane is worked out from these, so that its corners lie on
// it to the last bit a reader sees.
TVec3 FilePoint(const TPoint3& p)
{
    const auto read = [](float x) {
        char text[kStepRealRoom];
        const char* end = std::to_chars(text, text + sizeof text, x).ptr;
        double value = 0.0;
        std::from_chars(text, end, value);
        return value;
    };
    return {read(p.X), read(p.Y), read(p.Z)};
}

TVec3 UnitNormal(TVec3 a, TVec3 b, TVec3 c)
{
    const TVec3 n = Cross(b - a, c - a);
    return (1.0 / Length(n)) * n;
}

// One body of the mesh, its points and triangles, as a FACETED_BREP of one closed shell.
TStepRef WriteFacetedBrep(TStepWriter& out, const TMesh& mesh, const TBodyRange& body,
                          std::string_view name)
{
    std::vector<TVec3> points;
    points.reserve(body.Points);
    std::vector<TStepRef> pointRefs;
    pointRefs.reserve(body.Points);
    for (std::size_t i = body.FirstPoint; i < body.FirstPoint + body.Points; ++i) {
        points.push_back(FilePoint(mesh.Points[i]));
        pointRefs.push_back(WritePoint(out, points.back()));
    }
    std::vector<TStepRef> faces;
    faces.reserve(body.Triangles);
    for (std::size_t i = body.FirstTriangle; i < body.FirstTriangle + body.Triangles; ++i) {
        // The body's triangles name the whole mesh's points.
        const TTriangle& t = mesh.Triangles[i];
        const std::size_t a = t.A - body.FirstPoint;
        const std::size_t b = t.B - body.FirstPoint;
        const std::size_t c = t.C - body.FirstPoint;
        const std::array<TStepRef, 3> corners = {pointRefs[a], pointRefs[b], pointRefs[c]};
        const TStepRef loop = out.Begin("POLY_LOOP");
        out.Text("").Refs(corners);
        out.End();
        const TStepRef bound = out.Begin("FACE_OUTER_BOUND");
        out.Text("").Ref(loop).Boolean(true);
        out.End();
        // The plane through the first corner; its reference direction is left to the reader.
        const TStepRef normal = WriteDirection(out, UnitNormal(points[a], points[b], points[c]));
        const TStepRef frame = out.Begin("AXIS2_PLACEMENT_3D");
        out.Text("").Ref(corners[0]).Ref(normal).Unset();
        out.End();
        const TStepRef plane = out.Begin("PLANE");
        out.Text("").Ref(frame);
        out.End();
        faces.push_back(out.Begin("FACE_SURFACE"));
        out.Text("").List().Ref(bound).EndList().Ref(plane).Boolean(true);
        out.End();
    }
    const TStepRef shell = out.Begin("CLOSED_SHELL");
    out.Text("").Refs(faces);
    out.End();
    const TStepRef solid = out.Begin("FACETED_BREP");
    out.Text(name).Ref(shell);
    out.End();
    return solid;
}

} // namespace

void WriteFacetedStep(const TCheckedSolid& solid, const TStepProduct& product, TByteSink& sink)
{
    const TMesh& mesh = solid.Mesh();
    const std::span<const TBodyRange> bodies = solid.Bodies();
    assert(product.BodyNames.empty() || product.BodyNames.size() == bodies.size());
    TStepWriter out(sink);
    // Each body a solid of its own: one closed shell round two bodies would be no shell at all.
    WriteStepFile(out, product, TShapeKind::Faceted, [&] {
        std::vector<TStepRef> solids;
        for (std::size_t b = 0; b < bodies.size(); ++b)
            solids.push_back(
                WriteFacetedBrep(out, mesh, bodies[b],
                                 product.BodyNames.empty() ? product.Name : product.BodyNames[b]));
        return solids;
    });
}

// OrientedPart: the part's mesh turned and shifted onto z = 0, checked again; the words.
#include "formats/part_orientation.h"

#include <array>
#include <cassert>

namespace {

constexpr std::array<TOrientationInfo, 2> kOrientations = {{
    {TOrientation::Print, "print", "on the bed at z = 0, bolts head down"},
    {TOrientation::AsModelled, "as-modelled", "bolts head up, the bearing face at z = 0"},
}};

// A bolt upside down with its head's top on z = 0: x stays, y and z change sign (exactly), and
// the top rises by as much as it was high; top - z is never below zero, and zero for the top.
TMesh BoltHeadDown(const TMesh& mesh, float top)
{
    TMesh turned;
    turned.Triangles = mesh.Triangles;
    turned.Points.reserve(mesh.Points.size());
    for (const TPoint3& p : mesh.Points)
        turned.Points.push_back({p.X, -p.Y, top - p.Z});
    return turned;
}

TMesh RaisedBy(const TMesh& mesh, float bottom)
{
    TMesh raised;
    raised.Triangles = mesh.Triangles;
    raised.Points.reserve(mesh.Points.size());
    for (const TPoint3& p : mesh.Points)
        raised.Points.push_back({p.X, p.Y, p.Z - bottom});
    return raised;
}

} // namespace

std::span<const TOrientationInfo> Orientations()
{
    return kOrientations;
}

const TOrientationInfo* FindOrientation(std::string_view word)
{
    for (const TOrientationInfo& info : kOrientations)
        if (info.Word == word)
            return &info;
    return nullptr;
}

std::string_view OrientationWord(TOrientation orientation)
{
    for (const TOrientationInfo& info : kOrientations)
        if (info.Orientation == orientation)
            return info.Word;
    assert(false && "every orientation has its row");
    return {};
}

std::shared_ptr<const TPart> OrientedPart(std::shared_ptr<const TPart> part,
                                          TOrientation orientation)
{
    if (orientation == TOrientation::AsModelled)
        return part;
    const TMesh& mesh = part->Solid.Mesh();
    const TBoundingBox& box = part->Solid.Measures().Box;
    const bool bolt = HasShaft(part->Fastener.Type);
    if (!bolt && box.Min.Z == 0.0f)
        return part;
    const auto moved = [&](const TMesh& body) {
        return CheckSolid(bolt ? BoltHeadDown(body, box.Max.Z) : RaisedBy(body, box.Min.Z),
                          TypeInfo(part->Fastener.Type).Genus, part->Fastener.Name);
    };
    const auto keep = [&](TCheckedSolid solid) {
        return std::make_shared<const TPart>(TPart{part->Fastener, part->Thread, part->Segments,
                                                   std::move(solid), part->Standard, part->Grade});
    };
    if (part->Solid.Bodies().size() == 1)
        return keep(moved(mesh));
    // Each body is moved and checked on its own, so that a part of several stays so.
    std::vector<TCheckedSolid> bodies;
    for (const TBodyRange& range : part->Solid.Bodies()) {
        TMesh body;
        body.Points.assign(mesh.Points.begin() + std::ptrdiff_t(range.FirstPoint),
                           mesh.Points.begin() + std::ptrdiff_t(range.FirstPoint + range.Points));
        const auto first = static_cast<std::uint32_t>(range.FirstPoint);
        for (std::size_t t = range.FirstTriangle; t < range.FirstTriangle + range.Triangles; ++t) {
            const TTriangle& triangle = mesh.Triangles[t];
            body.Triangles.push_back({triangle.A - first, triangle.B - first, triangle.C - first});
        }
        TMesh moved = bolt ? BoltHeadDown(body, box.Max.Z) : RaisedBy(body, box.Min.Z);
        bodies.push_back(CheckSolid(std::move(moved), TypeInfo(part->Fastener.Type).Genus,
                                    part->Fastener.Name, range.Density));
    }
    TCheckedSolid solid = bodies.size() == 1 ? bodies.front() : JoinCheckedBodies(bodies);
    return std::make_shared<const TPart>(TPart{part->Fastener, part->Thread, part->Segments,
                                               std::move(solid), part->Standard, part->Grade});
}

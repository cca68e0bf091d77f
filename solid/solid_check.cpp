// The self-check: each directed edge must have exactly one partner running the other way,
// found through the points' lists of outgoing edges; then area, points, volume and genus.
#include "solid/solid_check.h"

#include "solid/mesh_measures.h"
#include "solid/solid_error.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A triangle whose doubled area is below this share of its longest edge squared is flat: its
// corners lie on one line within what single precision resolves.
constexpr double kFlatRatio = 1e-9;

std::string EdgeName(std::uint32_t from, std::uint32_t to)
{
    return "edge " + std::to_string(from) + "-" + std::to_string(to);
}

std::optional<std::string> FindPointFault(const TMesh& mesh)
{
    for (std::size_t p = 0; p < mesh.Points.size(); ++p) {
        const TPoint3& point = mesh.Points[p];
        if (!std::isfinite(point.X) || !std::isfinite(point.Y) || !std::isfinite(point.Z))
            return "point " + std::to_string(p) + " is not a finite point";
    }
    return std::nullopt;
}

std::optional<std::string> FindTriangleFault(const TMesh& mesh)
{
    const std::size_t pointCount = mesh.Points.size();
    for (std::size_t t = 0; t < mesh.Triangles.size(); ++t) {
        const TTriangle& triangle = mesh.Triangles[t];
        if (triangle.A >= pointCount || triangle.B >= pointCount || triangle.C >= pointCount)
            return "triangle " + std::to_string(t) + " names a point that does not exist";
        const TPoint3& a = mesh.Points[triangle.A];
        const TPoint3& b = mesh.Points[triangle.B];
        const TPoint3& c = mesh.Points[triangle.C];
        const std::array<double, 3> ab = {double(b.X) - a.X, double(b.Y) - a.Y, double(b.Z) - a.Z};
        const std::array<double, 3> ac = {double(c.X) - a.X, double(c.Y) - a.Y, double(c.Z) - a.Z};
        const std::array<double, 3> bc = {ac[0] - ab[0], ac[1] - ab[1], ac[2] - ab[2]};
        const auto square = [](const std::array<double, 3>& v) {
            return v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
        };
        const std::array<double, 3> normal = {ab[1] * ac[2] - ab[2] * ac[1],
                                              ab[2] * ac[0] - ab[0] * ac[2],
                                              ab[0] * ac[1] - ab[1] * ac[0]};
        const double longest = std::max({square(ab), square(ac), square(bc)});
        if (std::sqrt(square(normal)) <= kFlatRatio * longest)
            return "triangle " + std::to_string(t) + " has zero area";
    }
    return std::nullopt;
}

// Outgoing edges of every point, in one array: the targets of point p's edges lie between
// starts[p] and starts[p + 1].
struct TEdgeLists {
    std::vector<std::uint32_t> Starts;
    std::vector<std::uint32_t> Targets;
};

TEdgeLists OutgoingEdges(const TMesh& mesh)
{
    TEdgeLists lists;
    lists.Starts.assign(mesh.Points.size() + 1, 0);
    for (const TTriangle& t : mesh.Triangles)
        for (const std::uint32_t from : {t.A, t.B, t.C})
            ++lists.Starts[from + 1];
    for (std::size_t p = 0; p < mesh.Points.size(); ++p)
        lists.Starts[p + 1] += lists.Starts[p];
    std::vector<std::uint32_t> filled(lists.Starts.begin(), lists.Starts.end() - 1);
    lists.Targets.resize(3 * mesh.Triangles.size());
    for (const TTriangle& t : mesh.Triangles) {
        lists.Targets[filled[t.A]++] = t.B;
        lists.Targets[filled[t.B]++] = t.C;
        lists.Targets[filled[t.C]++] = t.A;
    }
    return lists;
}

std::size_t CountEdges(const TEdgeLists& lists, std::uint32_t from, std::uint32_t to)
{
    const auto begin = lists.Targets.begin() + lists.Starts[from];
    const auto end = lists.Targets.begin() + lists.Starts[from + 1];
    return static_cast<std::size_t>(std::count(begin, end, to));
}

std::optional<std::string> FindEdgeFault(const TMesh& mesh, const TEdgeLists& lists)
{
    for (std::uint32_t from = 0; from < mesh.Points.size(); ++from) {
        if (lists.Starts[from] == lists.Starts[from + 1])
            return "point " + std::to_string(from) + " is in no triangle";
        for (std::uint32_t e = lists.Starts[from]; e < lists.Starts[from + 1]; ++e) {
            const std::uint32_t to = lists.Targets[e];
            if (CountEdges(lists, from, to) > 1)
                return EdgeName(from, to) + " runs the same way in more than one triangle";
            const std::size_t back = CountEdges(lists, to, from);
            if (back == 0)
                return EdgeName(from, to) + " is open";
        }
    }
    return std::nullopt;
}

std::optional<std::string> FindRepeatedPoint(const TMesh& mesh)
{
    std::vector<std::uint32_t> order(mesh.Points.size());
    for (std::uint32_t p = 0; p < order.size(); ++p)
        order[p] = p;
    const auto key = [&](std::uint32_t p) {
        const TPoint3& point = mesh.Points[p];
        return std::array<float, 3>{point.X, point.Y, point.Z};
    };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return key(a) < key(b) || (key(a) == key(b) && a < b);
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        if (key(order[i - 1]) == key(order[i]))
            return "points " + std::to_string(order[i - 1]) + " and " + std::to_string(order[i]) +
                   " are the same point";
    return std::nullopt;
}

} // namespace

std::optional<std::string> FindSolidFault(const TMesh& mesh, int genus)
{
    if (mesh.Triangles.empty())
        return "the mesh has no triangles";
    if (auto fault = FindPointFault(mesh))
        return fault;
    if (auto fault = FindTriangleFault(mesh))
        return fault;
    if (auto fault = FindEdgeFault(mesh, OutgoingEdges(mesh)))
        return fault;
    if (auto fault = FindRepeatedPoint(mesh))
        return fault;
    if (!(SignedVolume(mesh) > 0.0))
        return "volume is not positive";
    // Every edge has two triangles, so a closed surface has 3F/2 edges; V - E + F = 2 - 2·genus.
    const long long euler = static_cast<long long>(mesh.Points.size()) -
                            static_cast<long long>(mesh.Triangles.size()) / 2;
    const long long found = (2 - euler) / 2;
    if (euler % 2 != 0 || found != genus)
        return "genus is " + (euler % 2 != 0 ? "not whole" : std::to_string(found)) + ", not " +
               std::to_string(genus);
    return std::nullopt;
}

void CheckSolid(const TMesh& mesh, int genus, std::string_view partName)
{
    if (auto fault = FindSolidFault(mesh, genus))
        throw ESolidError(partName, *fault);
}

// The self-check: points, triangles (solid/triangle_scan.h), edges (solid/edge_check.h), then
// repeated points, volume and genus. The passes over the points and triangles take the
// measures on the way.
#include "solid/solid_check.h"

#include "solid/edge_check.h"
#include "solid/mesh_measures.h"
#include "solid/solid_error.h"
#include "solid/triangle_scan.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The first point that is not finite, or nothing; `box` meanwhile grows over the points
// before it, as BoundingBox grows it.
std::optional<TSolidFault> ScanPoints(const TMesh& mesh, TBoundingBox& box)
{
    box = mesh.Points.empty() ? TBoundingBox{} : TBoundingBox{mesh.Points[0], mesh.Points[0]};
    for (std::size_t p = 0; p < mesh.Points.size(); ++p) {
        const TPoint3& point = mesh.Points[p];
        if (!std::isfinite(point.X) || !std::isfinite(point.Y) || !std::isfinite(point.Z))
            return TSolidFault{.Kind = TSolidFaultKind::NotFinite,
                               .First = static_cast<std::uint32_t>(p)};
        Enclose(box, point);
    }
    return std::nullopt;
}

// Points are compared by value, with -0 taken as 0, in a table addressed by their bits.
std::optional<TSolidFault> FindRepeatedPoint(const TMesh& mesh)
{
    const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x + 0.0f); };
    std::size_t size = 16;
    while (size < 2 * mesh.Points.size())
        size *= 2;
    constexpr std::uint32_t kEmpty = UINT32_MAX;
    std::vector<std::uint32_t> table(size, kEmpty);
    for (std::uint32_t p = 0; p < mesh.Points.size(); ++p) {
        const TPoint3& point = mesh.Points[p];
        std::uint64_t hash = bits(point.X) * 0x9E3779B97F4A7C15ull;
        hash = (hash ^ bits(point.Y)) * 0x9E3779B97F4A7C15ull;
        hash = (hash ^ bits(point.Z)) * 0x9E3779B97F4A7C15ull;
        for (std::size_t slot = (hash >> 32) & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (table[slot] == kEmpty) {
                table[slot] = p;
                break;
            }
            if (mesh.Points[table[slot]] == point)
                return TSolidFault{
                    .Kind = TSolidFaultKind::RepeatedPoint, .First = table[slot], .Second = p};
        }
    }
    return std::nullopt;
}

// The first fault, and the measures, valid when there is none.
struct TSolidScan {
    std::optional<TSolidFault> Fault;
    TMeshMeasures Measures{};
};

// The faults in the order FindSolidFault reports them; the measures come from the same passes
// over the points and triangles.
TSolidScan ScanSolid(const TMesh& mesh, int genus)
{
    TSolidScan scan;
    if (mesh.Triangles.empty()) {
        scan.Fault = TSolidFault{.Kind = TSolidFaultKind::NoTriangles};
        return scan;
    }
    if ((scan.Fault = ScanPoints(mesh, scan.Measures.Box)))
        return scan;
    TTriangleScan triangles = ScanTriangles(mesh);
    if ((scan.Fault = std::move(triangles.Fault)))
        return scan;
    if (!EdgesPairUp(mesh, std::move(triangles.LowerEnds)) && (scan.Fault = FindEdgeFault(mesh)))
        return scan;
    if ((scan.Fault = FindRepeatedPoint(mesh)))
        return scan;
    const double volume = triangles.SixTimesVolume / 6.0;
    scan.Measures = {mesh.Triangles.size(), volume, SteelMassOf(volume), scan.Measures.Box};
    if (!(volume > 0.0)) {
        scan.Fault = TSolidFault{.Kind = TSolidFaultKind::NotOutward};
        return scan;
    }
    // Every edge has two triangles, so a closed surface has 3F/2 edges; V - E + F = 2 - 2·genus.
    const long long euler = static_cast<long long>(mesh.Points.size()) -
                            static_cast<long long>(mesh.Triangles.size()) / 2;
    const long long found = (2 - euler) / 2;
    if (euler % 2 != 0)
        scan.Fault = TSolidFault{.Kind = TSolidFaultKind::GenusNotWhole, .Expected = genus};
    else if (found != genus)
        scan.Fault =
            TSolidFault{.Kind = TSolidFaultKind::WrongGenus, .Found = found, .Expected = genus};
    return scan;
}

} // namespace

std::optional<TSolidFault> FindSolidFault(const TMesh& mesh, int genus)
{
    return ScanSolid(mesh, genus).Fault;
}

TCheckedSolid CheckSolid(TMesh mesh, int genus, std::string_view partName, double density)
{
    TSolidScan scan = ScanSolid(mesh, genus);
    if (scan.Fault)
        throw ESolidError(partName, *scan.Fault);
    scan.Measures.Mass = MassOf(scan.Measures.Volume, density);
    const TBodyRange whole{0, mesh.Points.size(), 0, mesh.Triangles.size(), density};
    return TCheckedSolid(std::make_shared<const TMesh>(std::move(mesh)), scan.Measures, {whole});
}

TCheckedSolid JoinCheckedBodies(std::span<const TCheckedSolid> bodies)
{
    assert(!bodies.empty());
    TMesh joined;
    std::vector<TBodyRange> ranges;
    TMeshMeasures measures = bodies.front().Measures();
    measures = {0, 0.0, 0.0, measures.Box};
    for (const TCheckedSolid& body : bodies) {
        const TMesh& mesh = body.Mesh();
        const auto offset = static_cast<std::uint32_t>(joined.Points.size());
        assert(body.Bodies().size() == 1 && "bodies are joined once, as CheckSolid made them");
        ranges.push_back({joined.Points.size(), mesh.Points.size(), joined.Triangles.size(),
                          mesh.Triangles.size(), body.Bodies().front().Density});
        joined.Points.insert(joined.Points.end(), mesh.Points.begin(), mesh.Points.end());
        for (const TTriangle& t : mesh.Triangles)
            joined.Triangles.push_back({t.A + offset, t.B + offset, t.C + offset});
        const TMeshMeasures& m = body.Measures();
        measures.Triangles += m.Triangles;
        measures.Volume += m.Volume;
        measures.Mass += m.Mass;
        Enclose(measures.Box, m.Box.Min);
        Enclose(measures.Box, m.Box.Max);
    }
    return TCheckedSolid(std::make_shared<const TMesh>(std::move(joined)), measures,
                         std::move(ranges));
}

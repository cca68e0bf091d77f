// The self-check: each directed edge must have exactly one partner running the other way,
// found through each point's sorted lists of leaving and arriving edges; then area, points,
// volume and genus.
#include "solid/solid_check.h"

#include "solid/mesh_measures.h"
#include "solid/solid_error.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A triangle whose doubled area is below this share of its longest edge squared is flat: its
// corners lie on one line within what single precision resolves.
constexpr double kFlatRatio = 1e-9;

constexpr const char* kRunTwice = " runs the same way in more than one triangle";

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
        if (square(normal) <= kFlatRatio * kFlatRatio * longest * longest)
            return "triangle " + std::to_string(t) + " has zero area";
    }
    return std::nullopt;
}

// Every point's edge partners: the other ends of the edges leaving point p, and of those
// arriving at it, lie between Starts[p] and Starts[p + 1]. A point has one edge each way in
// every triangle it is in, so both lists share their starts.
struct TNeighbours {
    std::vector<std::uint32_t> Starts;
    std::vector<std::uint32_t> Leaving;
    std::vector<std::uint32_t> Arriving;
};

TNeighbours Neighbours(const TMesh& mesh)
{
    const std::size_t pointCount = mesh.Points.size();
    TNeighbours lists;
    lists.Starts.assign(pointCount + 1, 0);
    for (const TTriangle& t : mesh.Triangles)
        for (const std::uint32_t p : {t.A, t.B, t.C})
            ++lists.Starts[p + 1];
    for (std::size_t p = 0; p < pointCount; ++p)
        lists.Starts[p + 1] += lists.Starts[p];
    std::vector<std::uint32_t> filled(lists.Starts.begin(), lists.Starts.end() - 1);
    lists.Leaving.resize(3 * mesh.Triangles.size());
    lists.Arriving.resize(3 * mesh.Triangles.size());
    for (const TTriangle& t : mesh.Triangles) {
        const std::uint32_t a = filled[t.A]++;
        const std::uint32_t b = filled[t.B]++;
        const std::uint32_t c = filled[t.C]++;
        lists.Leaving[a] = t.B;
        lists.Arriving[a] = t.C;
        lists.Leaving[b] = t.C;
        lists.Arriving[b] = t.A;
        lists.Leaving[c] = t.A;
        lists.Arriving[c] = t.B;
    }
    return lists;
}

// The quick test of one point, without branches that depend on the data: every leaving edge's
// end occurs once among the leaving ends and once among the arriving ones. As both lists are
// equally long, they then hold the same points, each once.
bool PartnersMatch(const std::uint32_t* leaving, const std::uint32_t* arriving, std::size_t count)
{
    bool match = true;
    for (std::size_t i = 0; i < count; ++i) {
        int asLeaving = 0;
        int asArriving = 0;
        for (std::size_t j = 0; j < count; ++j) {
            asLeaving += leaving[j] == leaving[i];
            asArriving += arriving[j] == leaving[i];
        }
        match &= asLeaving == 1 && asArriving == 1;
    }
    return match;
}

// The first fault at one point, found on the sorted lists: an end twice in one list, or in one
// list and not the other.
std::optional<std::string> FindFaultAt(std::uint32_t p, std::uint32_t* out, std::uint32_t* outEnd,
                                       std::uint32_t* in, std::uint32_t* inEnd)
{
    std::sort(out, outEnd);
    std::sort(in, inEnd);
    if (const auto* twice = std::adjacent_find(out, outEnd); twice != outEnd)
        return EdgeName(p, *twice) + kRunTwice;
    if (const auto* twice = std::adjacent_find(in, inEnd); twice != inEnd)
        return EdgeName(*twice, p) + kRunTwice;
    const auto [outMiss, inMiss] = std::mismatch(out, outEnd, in, inEnd);
    if (outMiss == outEnd && inMiss == inEnd)
        return std::nullopt;
    if (inMiss == inEnd || (outMiss != outEnd && *outMiss < *inMiss))
        return EdgeName(p, *outMiss) + " is open";
    return EdgeName(*inMiss, p) + " is open";
}

// Each edge has exactly one partner running the other way exactly when, at every point, the
// edges leaving it go to the very points the arriving edges come from, each once.
std::optional<std::string> FindEdgeFault(const TMesh& mesh)
{
    // Points on the axis have one edge per angle round it; the quick test would be slow there.
    constexpr std::size_t kQuickCount = 16;
    TNeighbours lists = Neighbours(mesh);
    for (std::uint32_t p = 0; p < mesh.Points.size(); ++p) {
        const std::size_t count = lists.Starts[p + 1] - lists.Starts[p];
        std::uint32_t* out = lists.Leaving.data() + lists.Starts[p];
        std::uint32_t* in = lists.Arriving.data() + lists.Starts[p];
        if (count == 0)
            return "point " + std::to_string(p) + " is in no triangle";
        if (count <= kQuickCount && PartnersMatch(out, in, count))
            continue;
        if (auto fault = FindFaultAt(p, out, out + count, in, in + count))
            return fault;
    }
    return std::nullopt;
}

// Points are compared by value, with -0 taken as 0, in a table addressed by their bits.
std::optional<std::string> FindRepeatedPoint(const TMesh& mesh)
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
                return "points " + std::to_string(table[slot]) + " and " + std::to_string(p) +
                       " are the same point";
        }
    }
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
    if (auto fault = FindEdgeFault(mesh))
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

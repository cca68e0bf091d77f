// The self-check: points, triangles (solid/triangle_scan.h), then each directed edge must have
// exactly one partner running the other way, found through each point's lists of leaving and
// arriving edges; then repeated points, volume and genus. The passes over the points and
// triangles take the measures on the way.
#include "solid/solid_check.h"

#include "solid/mesh_measures.h"
#include "solid/solid_error.h"
#include "solid/triangle_scan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr const char* kRunTwice = " runs the same way in more than one triangle";

std::string EdgeName(std::uint32_t from, std::uint32_t to)
{
    return "edge " + std::to_string(from) + "-" + std::to_string(to);
}

// The first point that is not finite, or nothing; `box` meanwhile grows over the points
// before it, as BoundingBox grows it.
std::optional<std::string> ScanPoints(const TMesh& mesh, TBoundingBox& box)
{
    box = mesh.Points.empty() ? TBoundingBox{} : TBoundingBox{mesh.Points[0], mesh.Points[0]};
    for (std::size_t p = 0; p < mesh.Points.size(); ++p) {
        const TPoint3& point = mesh.Points[p];
        if (!std::isfinite(point.X) || !std::isfinite(point.Y) || !std::isfinite(point.Z))
            return "point " + std::to_string(p) + " is not a finite point";
        Enclose(box, point);
    }
    return std::nullopt;
}

// The other ends of a point's two edges in one triangle: the one leaving it and the one
// arriving at it.
struct TEnds {
    std::uint32_t Leaving;
    std::uint32_t Arriving;
};

// Every point's edge partners, point p's between Starts[p] and Starts[p + 1]: a point has one
// edge each way in every triangle it is in.
struct TNeighbours {
    std::vector<std::uint32_t> Starts;
    // Every entry is filled, so none is set to zero first.
    std::unique_ptr<TEnds[]> Ends;
};

// `corners` holds each point's count of corners, and one zero more.
TNeighbours Neighbours(const TMesh& mesh, std::vector<std::uint32_t> corners)
{
    TNeighbours lists;
    // The counts summed into each point's end, then filled backwards: each point's entry moves
    // down to its start as its ends go in.
    lists.Starts = std::move(corners);
    std::uint32_t sum = 0;
    for (std::uint32_t& start : lists.Starts)
        start = sum += start;
    lists.Ends = std::make_unique_for_overwrite<TEnds[]>(3 * mesh.Triangles.size());
    for (const TTriangle& t : mesh.Triangles) {
        lists.Ends[--lists.Starts[t.A]] = {t.B, t.C};
        lists.Ends[--lists.Starts[t.B]] = {t.C, t.A};
        lists.Ends[--lists.Starts[t.C]] = {t.A, t.B};
    }
    return lists;
}

// A tally entry counts a point's occurrences among the leaving ends in its low half and among
// the arriving ends in its high half.
constexpr std::uint32_t kArrivingOnce = 1u << 16;

// The quick test of one point: every leaving end occurs once among the leaving ends and once
// among the arriving ones. As both lists are equally long, they then hold the same points,
// each once. `tally`, zero for every point, is zero again afterwards.
bool PartnersMatch(const TEnds* ends, std::size_t count, std::uint32_t* tally)
{
    for (std::size_t i = 0; i < count; ++i) {
        tally[ends[i].Leaving] += 1;
        tally[ends[i].Arriving] += kArrivingOnce;
    }
    bool match = true;
    for (std::size_t i = 0; i < count; ++i) {
        match &= tally[ends[i].Leaving] == 1 + kArrivingOnce;
        tally[ends[i].Leaving] = 0;
    }
    // On a match every arriving end is a leaving one, whose entry is cleared already.
    if (!match)
        for (std::size_t i = 0; i < count; ++i)
            tally[ends[i].Arriving] = 0;
    return match;
}

// The first fault at one point, found on its sorted lists: an end twice in one list, or in one
// list and not the other.
std::optional<std::string> FindFaultAt(std::uint32_t p, const TEnds* ends, std::size_t count)
{
    std::vector<std::uint32_t> out(count);
    std::vector<std::uint32_t> in(count);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = ends[i].Leaving;
        in[i] = ends[i].Arriving;
    }
    std::sort(out.begin(), out.end());
    std::sort(in.begin(), in.end());
    if (const auto twice = std::adjacent_find(out.begin(), out.end()); twice != out.end())
        return EdgeName(p, *twice) + kRunTwice;
    if (const auto twice = std::adjacent_find(in.begin(), in.end()); twice != in.end())
        return EdgeName(*twice, p) + kRunTwice;
    const auto [outMiss, inMiss] = std::mismatch(out.begin(), out.end(), in.begin(), in.end());
    if (outMiss == out.end() && inMiss == in.end())
        return std::nullopt;
    if (inMiss == in.end() || (outMiss != out.end() && *outMiss < *inMiss))
        return EdgeName(p, *outMiss) + " is open";
    return EdgeName(*inMiss, p) + " is open";
}

// Each edge has exactly one partner running the other way exactly when, at every point, the
// edges leaving it go to the very points the arriving edges come from, each once.
std::optional<std::string> FindEdgeFault(const TMesh& mesh, std::vector<std::uint32_t> corners)
{
    const TNeighbours lists = Neighbours(mesh, std::move(corners));
    std::vector<std::uint32_t> tally(mesh.Points.size(), 0);
    for (std::uint32_t p = 0; p < mesh.Points.size(); ++p) {
        const std::size_t count = lists.Starts[p + 1] - lists.Starts[p];
        const TEnds* ends = lists.Ends.get() + lists.Starts[p];
        if (count == 0)
            return "point " + std::to_string(p) + " is in no triangle";
        // A half of the tally could overflow at a point in that many triangles.
        if (count < kArrivingOnce && PartnersMatch(ends, count, tally.data()))
            continue;
        if (auto fault = FindFaultAt(p, ends, count))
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

// The first fault, and the measures, valid when there is none.
struct TSolidScan {
    std::optional<std::string> Fault;
    TMeshMeasures Measures{};
};

// The faults in the order FindSolidFault reports them; the measures come from the same passes
// over the points and triangles.
TSolidScan ScanSolid(const TMesh& mesh, int genus)
{
    TSolidScan scan;
    if (mesh.Triangles.empty()) {
        scan.Fault = "the mesh has no triangles";
        return scan;
    }
    if ((scan.Fault = ScanPoints(mesh, scan.Measures.Box)))
        return scan;
    TTriangleScan triangles = ScanTriangles(mesh);
    if ((scan.Fault = std::move(triangles.Fault)))
        return scan;
    if ((scan.Fault = FindEdgeFault(mesh, std::move(triangles.Corners))))
        return scan;
    if ((scan.Fault = FindRepeatedPoint(mesh)))
        return scan;
    const double volume = triangles.SixTimesVolume / 6.0;
    scan.Measures = {mesh.Triangles.size(), volume, SteelMassOf(volume), scan.Measures.Box};
    if (!(volume > 0.0)) {
        scan.Fault = "volume is not positive";
        return scan;
    }
    // Every edge has two triangles, so a closed surface has 3F/2 edges; V - E + F = 2 - 2·genus.
    const long long euler = static_cast<long long>(mesh.Points.size()) -
                            static_cast<long long>(mesh.Triangles.size()) / 2;
    const long long found = (2 - euler) / 2;
    if (euler % 2 != 0 || found != genus)
        scan.Fault = "genus is " + (euler % 2 != 0 ? "not whole" : std::to_string(found)) +
                     ", not " + std::to_string(genus);
    return scan;
}

} // namespace

std::optional<std::string> FindSolidFault(const TMesh& mesh, int genus)
{
    return ScanSolid(mesh, genus).Fault;
}

TMeshMeasures CheckSolid(const TMesh& mesh, int genus, std::string_view partName)
{
    TSolidScan scan = ScanSolid(mesh, genus);
    if (scan.Fault)
        throw ESolidError(partName, *scan.Fault);
    return scan.Measures;
}

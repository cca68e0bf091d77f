// The helical grid: columns of profile corners zipped together, and bands between rings of
// different sizes.
#include "thread/thread_grid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

// The corners of one column that lie between the rows: corner m of the helix (m = 4·turn + i)
// is Ids[m - FirstCorner].
struct TColumn {
    long FirstCorner = 0;
    std::size_t Offset = 0; // into the grid's one list of ids
    std::size_t Count = 0;
};

double CornerHeight(const TThreadSurface& surface, int column, long corner)
{
    const THelixProfile& profile = surface.Profile;
    const long turn = corner >= 0 ? corner / 4 : -((-corner + 3) / 4);
    const std::size_t i = static_cast<std::size_t>(corner - 4 * turn);
    return surface.PhaseZ + profile.Pitch * (static_cast<double>(column) / surface.Columns + turn) +
           profile.U[i];
}

double CutByCones(const TThreadSurface& surface, double z, double radius)
{
    for (const TCone& cone : surface.Cones)
        radius = surface.External ? std::min(radius, cone.RadiusAt(z))
                                  : std::max(radius, cone.RadiusAt(z));
    return radius;
}

// A key that orders a column's points from the bottom row up: the bottom row, the corners by
// their index, the top row, and past the top.
using TKey = std::int64_t;
constexpr TKey kBottomKey = std::numeric_limits<TKey>::min();
constexpr TKey kTopKey = std::numeric_limits<TKey>::max() - 1;
constexpr TKey kPastTop = std::numeric_limits<TKey>::max();

// One column's points from bottom to top, positions -1 (the bottom row) to Count (the top row).
struct TColumnWalk {
    const TColumn& Column;
    const std::vector<std::uint32_t>& Ids;
    std::uint32_t Bottom;
    std::uint32_t Top;
    long KeyShift; // the last column meets the first one turn up: its corners 4 further on

    long Count() const { return static_cast<long>(Column.Count); }
    TKey Key(long position) const
    {
        if (position < 0)
            return kBottomKey;
        if (position == Count())
            return kTopKey;
        if (position > Count())
            return kPastTop;
        return Column.FirstCorner + position + KeyShift;
    }
    std::uint32_t Id(long position) const
    {
        if (position < 0)
            return Bottom;
        if (position == Count())
            return Top;
        return Ids[Column.Offset + static_cast<std::size_t>(position)];
    }
};

// Zips column a to column b, the next one counter-clockwise: points of the same key face each
// other, and a point that only one column has makes a triangle.
void ZipColumns(TMeshBuilder& builder, const TColumnWalk& a, const TColumnWalk& b, bool outward)
{
    long i = -1;
    long j = -1;
    while (i < a.Count() || j < b.Count()) {
        const TKey nextA = a.Key(i + 1);
        const TKey nextB = b.Key(j + 1);
        if (nextA == nextB) {
            if (outward)
                builder.AddQuad(a.Id(i), b.Id(j), b.Id(j + 1), a.Id(i + 1));
            else
                builder.AddQuad(a.Id(i), a.Id(i + 1), b.Id(j + 1), b.Id(j));
            ++i;
            ++j;
        } else if (nextA < nextB) {
            if (outward)
                builder.AddTriangle(a.Id(i), b.Id(j), a.Id(i + 1));
            else
                builder.AddTriangle(a.Id(i), a.Id(i + 1), b.Id(j));
            ++i;
        } else {
            if (outward)
                builder.AddTriangle(a.Id(i), b.Id(j), b.Id(j + 1));
            else
                builder.AddTriangle(a.Id(i), b.Id(j + 1), b.Id(j));
            ++j;
        }
    }
}

} // namespace

double TThreadSurface::ColumnAngle(int column) const
{
    return 2.0 * std::numbers::pi * column / Columns;
}

double TThreadSurface::RadiusAt(double z, int column) const
{
    const double u = z - PhaseZ - Profile.Pitch * column / Columns;
    return CutByCones(*this, z, ProfileRadius(Profile, u));
}

TRing AddSurfaceRow(TMeshBuilder& builder, const TThreadSurface& surface, double z)
{
    TRing row;
    row.reserve(static_cast<std::size_t>(surface.Columns));
    for (int k = 0; k < surface.Columns; ++k) {
        const double angle = surface.ColumnAngle(k);
        const double radius = surface.RadiusAt(z, k);
        row.push_back(builder.AddPoint(radius * std::cos(angle), radius * std::sin(angle), z));
    }
    return row;
}

void BuildThreadGrid(TMeshBuilder& builder, const TThreadSurface& surface, const TRing& bottomRow,
                     double bottom, const TRing& topRow, double top)
{
    const int n = surface.Columns;
    assert(bottomRow.size() == static_cast<std::size_t>(n) && topRow.size() == bottomRow.size());
    assert(bottom < top);
    const double pitch = surface.Profile.Pitch;
    // A corner this close to a row would make slivers; the row's point stands in for it.
    const double margin = 0.25 * pitch / n;

    std::vector<TColumn> columns(static_cast<std::size_t>(n));
    std::vector<std::uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(4.0 * n * ((top - bottom) / pitch + 2.0)));
    // Zipping two columns makes one triangle per point of each and one more per row.
    builder.Reserve(ids.capacity(), 2 * (ids.capacity() + columns.size()));
    for (int k = 0; k < n; ++k) {
        TColumn& column = columns[static_cast<std::size_t>(k)];
        column.Offset = ids.size();
        const double angle = surface.ColumnAngle(k);
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        // Corner 4·turn lies at the turn's start; begin a turn below the bottom row.
        const double start = CornerHeight(surface, k, 0);
        long corner = 4 * static_cast<long>(std::floor((bottom - start) / pitch) - 1.0);
        for (;; ++corner) {
            const double z = CornerHeight(surface, k, corner);
            if (z >= top - margin)
                break;
            if (z <= bottom + margin)
                continue;
            if (column.Count == 0)
                column.FirstCorner = corner;
            const double r =
                CutByCones(surface, z, surface.Profile.R[static_cast<std::size_t>(corner & 3)]);
            ids.push_back(builder.AddPoint(r * c, r * s, z));
            ++column.Count;
        }
    }

    for (int k = 0; k < n; ++k) {
        const std::size_t a = static_cast<std::size_t>(k);
        const std::size_t b = (a + 1) % columns.size();
        const long shift = b == 0 ? -4 : 0;
        ZipColumns(builder, {columns[a], ids, bottomRow[a], topRow[a], 0},
                   {columns[b], ids, bottomRow[b], topRow[b], shift}, surface.External);
    }
}

void JoinRingsByAngle(TMeshBuilder& builder, const TRing& lower, const TRing& upper, bool outward)
{
    const std::size_t nl = lower.size();
    const std::size_t nu = upper.size();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < nl || j < nu) {
        // Advance the ring whose next point comes first in angle: (i+1)/nl against (j+1)/nu.
        const bool advanceLower = j == nu || (i < nl && (i + 1) * nu <= (j + 1) * nl);
        const std::uint32_t l0 = lower[i % nl];
        const std::uint32_t u0 = upper[j % nu];
        if (advanceLower) {
            const std::uint32_t l1 = lower[(i + 1) % nl];
            if (outward)
                builder.AddTriangle(l0, l1, u0);
            else
                builder.AddTriangle(l0, u0, l1);
            ++i;
        } else {
            const std::uint32_t u1 = upper[(j + 1) % nu];
            if (outward)
                builder.AddTriangle(l0, u1, u0);
            else
                builder.AddTriangle(l0, u0, u1);
            ++j;
        }
    }
}

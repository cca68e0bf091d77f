// The heads of ISO 4014 and ISO 4017, ISO 4014's thread length, and both standards' lengths.
#include "standard/find_row.h"
#include "standard/iso_tables.h"

#include <array>
#include <cassert>

namespace {

// ISO 4014 and ISO 4017 (the same head in both), product grade A, which covers M3 to M24 up
// to 10d or 150 mm. Taken from omdl's table of ISO 4014 grade A
// (github.com/royasutton/omdl, database/component/fastener/iso_4014a.scad at 17bc90f, which
// names fasteners.eu's copy of the standard as its source): s and k nominal, e and dw the
// minimum (the standard gives no other value), c its two limits.
// Checked against FreeCAD's Fasteners workbench (github.com/shaise/FreeCAD_FastenersWB,
// FsData/iso4014head.csv and iso4017head.csv at ae90a86), which agrees on s and k and
// differs elsewhere; we keep omdl's figures, which are the standard's, because:
// - FreeCAD's e is not the standard's minimum (17.9 for M10 against 17.77; 17.77 is 1.13 times
//   s min 15.73, the rule every grade A row of the standard follows, and FreeCAD's M6 row,
//   11.05, follows it too).
// - FreeCAD's dw is rounded up to a tenth (14.7 for 14.63), and its ISO 4017 file gives other
//   values for M3 to M6 (5.2, 6.6, 7.5, 9.5) than its own ISO 4014 file, though the standards
//   share the head.
// - FreeCAD's c is one value (0.2 to 0.4) inside the standard's limits; the limits are the
//   standard's (0.15 to 0.4 for M3 ... 0.2 to 0.8 for M24), also on the AS 1110.1 copy of
//   ISO 4014 at studbolts.com/dimensions/as/1110-part-1.
// Product grade B (beyond 10d or 150 mm: M16, M20 and M24 from 160 mm) has slightly smaller
// minimums of e and dw; the solid's hexagon comes from s, so only dw would change, and the
// table keeps grade A's for every length.
// clang-format off
constexpr std::array<THexHeadRow, 10> kHexHeads = {{
    // d   s     k     e min  dw min  c min c max
    {3,   5.5,  2.0,   6.01,  4.57, {0.15, 0.4}},
    {4,   7.0,  2.8,   7.66,  5.88, {0.15, 0.4}},
    {5,   8.0,  3.5,   8.79,  6.88, {0.15, 0.5}},
    {6,  10.0,  4.0,  11.05,  8.88, {0.15, 0.5}},
    {8,  13.0,  5.3,  14.38, 11.63, {0.15, 0.6}},
    {10, 16.0,  6.4,  17.77, 14.63, {0.15, 0.6}},
    {12, 18.0,  7.5,  20.03, 16.63, {0.15, 0.6}},
    {16, 24.0, 10.0,  26.75, 22.49, {0.2,  0.8}},
    {20, 30.0, 12.5,  33.53, 28.19, {0.2,  0.8}},
    {24, 36.0, 15.0,  39.98, 33.61, {0.2,  0.8}},
}};

// ISO 4014's length series to the longest length of M24 (the standard goes on to 500 mm), and
// the lengths of each size. From cq_warehouse (github.com/gumyr/cq_warehouse,
// src/cq_warehouse/nominal_screw_lengths.csv and hex_head_parameters.csv at daa4650), whose
// windows end at 10d for every size. FreeCAD's files (iso4014head.csv) lack 90 mm in the
// series and give wider windows (M6 30 to 130, M10 35 to 150, M20 60 to 300 mm), which are
// catalogue ranges of DIN 931, not ISO 4014's table; we take cq_warehouse's.
constexpr std::array<double, 26> kIso4014Series = {
    12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100, 110, 120, 130, 140, 150,
    160, 180, 200, 220, 240};
constexpr std::array<TSizeLengths, 10> kIso4014Windows = {{
    {3, 20, 30}, {4, 25, 40}, {5, 25, 50}, {6, 30, 60}, {8, 40, 80},
    {10, 45, 100}, {12, 50, 120}, {16, 65, 160}, {20, 80, 200}, {24, 90, 240},
}};

// ISO 4017's length series to 200 mm and the lengths of each size. FreeCAD's files
// (iso4017head.csv, ISO4017range) and cq_warehouse's (hex_head_parameters.csv) give the same
// windows; their series differ, FreeCAD's holding 14 mm and lacking 90 mm, and we take
// cq_warehouse's, whose 90 mm every other series here has too. The two files share their
// origin, so these windows have no independent second source.
constexpr std::array<double, 31> kIso4017Series = {
    2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100,
    110, 120, 130, 140, 150, 160, 180, 200};
constexpr std::array<TSizeLengths, 10> kIso4017Windows = {{
    {3, 5, 30}, {4, 6, 40}, {5, 8, 50}, {6, 12, 60}, {8, 16, 80},
    {10, 20, 100}, {12, 25, 120}, {16, 30, 150}, {20, 40, 160}, {24, 50, 180},
}};
// clang-format on

} // namespace

const TIsoLengths Iso4014Lengths = {kIso4014Series, kIso4014Windows};
const TIsoLengths Iso4017Lengths = {kIso4017Series, kIso4017Windows};

std::span<const THexHeadRow> HexHeadRows()
{
    return kHexHeads;
}

const THexHeadRow* FindHexHeadRow(int size)
{
    return FindRowOfSize(HexHeadRows(), size);
}

// ISO 4014 gives b as a reference per size; for M3 to M24 its values are exactly these rules.
double Iso4014ThreadLength(int size, double length)
{
    assert(FindHexHeadRow(size) != nullptr);
    const double twiceD = 2.0 * size;
    if (length <= 125.0)
        return twiceD + 6.0;
    if (length <= 200.0)
        return twiceD + 12.0;
    return twiceD + 25.0;
}

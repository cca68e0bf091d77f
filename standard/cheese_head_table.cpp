// The table of ISO 1207, slotted cheese head screws, and its lengths.
#include "standard/find_row.h"
#include "standard/iso_tables.h"

#include <array>

namespace {

// ISO 1207, M3 to M10 (the standard ends at M10). dk, k, t and b from FreeCAD's Fasteners
// workbench (github.com/shaise/FreeCAD_FastenersWB, FsData/iso1207def.csv at ae90a86): dk and
// k their maximums, the nominal sizes, t and b the minimums, the only values the
// standard gives. The slot width n is the standard's nominal size, from BOSL2
// (github.com/BelfrySCAD/BOSL2, screws.scad at df336a2c, metric_cheese); its limits lie just
// above it (0.86 to 1.0 for M3), and FreeCAD's file holds the minimum, cq_warehouse's
// (cheese_head_parameters.csv) the maximum. Screws up to 40 mm long (M3: all its lengths, to
// 30 mm) are threaded to the head, as the standard's table has them (no file here holds that rule;
// FreeCAD threads them to the head only while they are no longer than b).
// Checked against BOSL2 and cq_warehouse (github.com/gumyr/cq_warehouse at daa4650), which
// agree on dk, k and t.
// clang-format off
constexpr std::array<TCheeseHeadRow, 6> kCheeseHeads = {{
    // d  dk    k    n    t     b   fully threaded to
    {3,   5.5, 2.0, 0.8, 0.85, 25, 30},
    {4,   7.0, 2.6, 1.2, 1.1,  38, 40},
    {5,   8.5, 3.3, 1.2, 1.3,  38, 40},
    {6,  10.0, 3.9, 1.6, 1.6,  38, 40},
    {8,  13.0, 5.0, 2.0, 2.0,  38, 40},
    {10, 16.0, 6.0, 2.5, 2.4,  38, 40},
}};

// The length series and each size's lengths, from FreeCAD (ISO1207length, ISO1207range) and
// cq_warehouse (nominal_screw_lengths.csv, cheese_head_parameters.csv), which agree.
constexpr std::array<double, 23> kIso1207Series = {
    2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
constexpr std::array<TSizeLengths, 6> kIso1207Windows = {{
    {3, 4, 30}, {4, 5, 40}, {5, 6, 50}, {6, 8, 60}, {8, 10, 80}, {10, 12, 80},
}};
// clang-format on

} // namespace

const TIsoLengths Iso1207Lengths = {kIso1207Series, kIso1207Windows};

std::span<const TCheeseHeadRow> CheeseHeadRows()
{
    return kCheeseHeads;
}

const TCheeseHeadRow* FindCheeseHeadRow(int size)
{
    return FindRowOfSize(CheeseHeadRows(), size);
}

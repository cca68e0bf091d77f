// The table of ISO 7089 plain washers, whose sizes from 5 are ISO 7090's chamfered ones too.
#include "standard/find_row.h"
#include "standard/iso_tables.h"

#include <array>

namespace {

// ISO 7089 and ISO 7090, normal series, product grade A, from FreeCAD's Fasteners workbench
// (github.com/shaise/FreeCAD_FastenersWB, FsData/iso7089def.csv and iso7090def.csv at
// ae90a86, which agree where both have a size): d1 nominal (its minimum), d2 nominal (its
// maximum), h nominal.
// Checked against omdl (github.com/royasutton/omdl, database/component/fastener/iso_7089.scad
// at 17bc90f), which gives every limit: d1's minimum, d2's maximum and the middle of h's limits
// are our values. cq_warehouse (github.com/gumyr/cq_warehouse, plain_washer_parameters.csv and
// chamfered_washer_parameters.csv at daa4650) agrees on d1 and d2 and holds h's maximum
// (2.2 for size 10) where we take the nominal 2.
// ISO 7090's chamfer (kIso7090ChamferShare) is h/4 deep and h/4 wide, at 45 degrees, as both
// FreeCAD and cq_warehouse draw it.
// clang-format off
constexpr std::array<TPlainWasherRow, 10> kPlainWashers = {{
    // size d1    d2    h
    {3,     3.2,  7.0, 0.5},
    {4,     4.3,  9.0, 0.8},
    {5,     5.3, 10.0, 1.0},
    {6,     6.4, 12.0, 1.6},
    {8,     8.4, 16.0, 1.6},
    {10,   10.5, 20.0, 2.0},
    {12,   13.0, 24.0, 2.5},
    {16,   17.0, 30.0, 3.0},
    {20,   21.0, 37.0, 3.0},
    {24,   25.0, 44.0, 4.0},
}};
// clang-format on

} // namespace

std::span<const TPlainWasherRow> PlainWasherRows()
{
    return kPlainWashers;
}

const TPlainWasherRow* FindPlainWasherRow(int size)
{
    return FindRowOfSize(PlainWasherRows(), size);
}

// The table of ISO 4032, hexagon nuts style 1.
#include "standard/find_row.h"
#include "standard/iso_tables.h"

#include <array>

namespace {

// ISO 4032, product grade A to M16 and B beyond, from the table of BS EN ISO 4032:2001 at
// engineersedge.com/hardware/bs_en_iso_4032_hexagon_nuts__14571.htm: s nominal; m, c and da
// their two limits (the standard names no nominal height: 8.4 mm, often quoted for M10, is
// m's maximum); dw and e their minimums, the only values given.
// Checked against omdl (github.com/royasutton/omdl, database/component/fastener/iso_4032.scad
// at 17bc90f), which agrees on s, m and e, and the ISO 4032 table at
// trojansf.co.uk/standards/iso-4032, which agrees on every column. engineersedge's da maximum
// for M24, 26.9, is a slip for 25.9 (trojansf and FreeCAD's iso4032def.csv have 25.9; da grows
// by about 1.08 d). FreeCAD's Fasteners workbench (github.com/shaise/FreeCAD_FastenersWB,
// FsData/iso4032def.csv at ae90a86) gives one c (0.2 to 0.4) inside the limits and other dw
// (5.2 for M3 where the standard has 4.6, 28.2 for M20 against 27.7); we keep the standard's.
// clang-format off
constexpr std::array<THexNutRow, 10> kHexNuts = {{
    // d   s      m min  m max    dw    c min c max   e min   da min da max
    {3,   5.5,  {2.15,  2.4},   4.6, {0.15, 0.4},   6.01, { 3.0,  3.45}},
    {4,   7.0,  {2.9,   3.2},   5.9, {0.15, 0.4},   7.66, { 4.0,  4.6}},
    {5,   8.0,  {4.4,   4.7},   6.9, {0.15, 0.5},   8.79, { 5.0,  5.75}},
    {6,  10.0,  {4.9,   5.2},   8.9, {0.15, 0.5},  11.05, { 6.0,  6.75}},
    {8,  13.0,  {6.44,  6.8},  11.6, {0.15, 0.6},  14.38, { 8.0,  8.75}},
    {10, 16.0,  {8.04,  8.4},  14.6, {0.15, 0.6},  17.77, {10.0, 10.8}},
    {12, 18.0, {10.37, 10.8},  16.6, {0.15, 0.6},  20.03, {12.0, 13.0}},
    {16, 24.0, {14.1,  14.8},  22.5, {0.2,  0.8},  26.75, {16.0, 17.3}},
    {20, 30.0, {16.9,  18.0},  27.7, {0.2,  0.8},  32.95, {20.0, 21.6}},
    {24, 36.0, {20.2,  21.5},  33.3, {0.2,  0.8},  39.55, {24.0, 25.9}},
}};
// clang-format on

} // namespace

std::span<const THexNutRow> HexNutRows()
{
    return kHexNuts;
}

const THexNutRow* FindHexNutRow(int size)
{
    return FindRowOfSize(HexNutRows(), size);
}

// The table of ISO 4762, hexagon socket head cap screws, and its lengths.
#include "standard/find_row.h"
#include "standard/iso_tables.h"

#include <array>

namespace {

// ISO 4762:2004. dk, k, t and b from FreeCAD's Fasteners workbench
// (github.com/shaise/FreeCAD_FastenersWB, FsData/iso4762def.csv at ae90a86): dk the maximum of
// a plain head, k its maximum, which the standard names the nominal values (a knurled head may
// reach 5.68 for M3), t the minimum, the only value the standard gives, b the reference.
// s is the socket's nominal size, the key it takes. The fully threaded limit is the length up
// to which the standard's table threads the screw to the head, from BOLTS
// (github.com/boltsparts/BOLTS, data/hex_socket.blt at f8c8ad8, column L of
// hexsocketheadcap).
// Checked against the ISO 4762 table at geartoolkit.com/standard/iso/iso-4762/ and omdl
// (github.com/royasutton/omdl, database/component/fastener/iso_4762.scad at 17bc90f), which
// agree on every value they hold; they list dk's maximum for knurled heads (5.68 for M3), not the
// plain head's. FreeCAD models the socket at the middle of its limits (2.56 for M3) where we take
// the nominal 2.5, and threads a screw to the head only while it is no longer than b (32 mm for
// M10) where the standard does up to 40 mm.
// clang-format off
constexpr std::array<TSocketHeadRow, 10> kSocketHeads = {{
    // d  dk     k     s     t    b   fully threaded to
    {3,   5.5,   3.0,  2.5,  1.3, 18, 20},
    {4,   7.0,   4.0,  3.0,  2.0, 20, 25},
    {5,   8.5,   5.0,  4.0,  2.5, 22, 25},
    {6,  10.0,   6.0,  5.0,  3.0, 24, 30},
    {8,  13.0,   8.0,  6.0,  4.0, 28, 35},
    {10, 16.0,  10.0,  8.0,  5.0, 32, 40},
    {12, 18.0,  12.0, 10.0,  6.0, 36, 50},
    {16, 24.0,  16.0, 14.0,  8.0, 44, 60},
    {20, 30.0,  20.0, 17.0, 10.0, 52, 70},
    {24, 36.0,  24.0, 19.0, 12.0, 60, 80},
}};

// The length series to 200 mm and each size's lengths. The series and the windows from
// cq_warehouse (github.com/gumyr/cq_warehouse, nominal_screw_lengths.csv and
// socket_head_cap_parameters.csv at daa4650), which agrees with FreeCAD's ISO4762range but for
// the series, where FreeCAD holds 14 and 75 mm and lacks 90 mm. Both give M20 the window of
// M10, 16 to 100 mm, plainly a row copied in their common origin: it would make M20 shorter
// than M16 (25 to 160 mm) and M24 (40 to 200 mm). We give M20 the 30 to 200 mm of
// ISO 4762's table; no second file here holds that row.
constexpr std::array<double, 31> kIso4762Series = {
    2.5, 3, 4, 5, 6, 8, 10, 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90, 100,
    110, 120, 130, 140, 150, 160, 180, 200};
constexpr std::array<TSizeLengths, 10> kIso4762Windows = {{
    {3, 5, 30}, {4, 6, 40}, {5, 8, 50}, {6, 8, 60}, {8, 10, 80},
    {10, 16, 100}, {12, 20, 120}, {16, 25, 160}, {20, 30, 200}, {24, 40, 200},
}};
// clang-format on

} // namespace

const TIsoLengths Iso4762Lengths = {kIso4762Series, kIso4762Windows};

std::span<const TSocketHeadRow> SocketHeadRows()
{
    return kSocketHeads;
}

const TSocketHeadRow* FindSocketHeadRow(int size)
{
    return FindRowOfSize(SocketHeadRows(), size);
}

// The further standards whose parts Torvex makes, as rows of the list of standards: ISO 10642,
// ISO 7380-1, ISO 4026 to ISO 4029, ISO 7040, ISO 4161, ISO 4162, DIN 976-1 and ISO 7093-1.
#pragma once

#include "standard/iso_more_tables.h"
#include "standard/iso_standards.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace more_standards {

inline constexpr std::array<int, 10> kM3ToM24 = {3, 4, 5, 6, 8, 10, 12, 16, 20, 24};
inline constexpr std::array<int, 9> kM3ToM20 = {3, 4, 5, 6, 8, 10, 12, 16, 20};
inline constexpr std::array<int, 8> kM3ToM16 = {3, 4, 5, 6, 8, 10, 12, 16};
inline constexpr std::array<int, 7> kM5ToM20 = {5, 6, 8, 10, 12, 16, 20};
inline constexpr std::array<int, 6> kM5ToM16 = {5, 6, 8, 10, 12, 16};

// The property classes (hardness classes for set screws and washers) each standard lists for
// M3 to M24; stated in the designation, not modelled. From the standards' scopes as amesweb.info
// and the sources of the tables quote them.
// clang-format off
inline constexpr std::array<TIsoGrade, 7> kSocketScrewGrades = {{
    {"8.8", 24}, {"10.9", 24}, {"12.9", 24}, {"A2-70", 24}, {"A3-70", 24}, {"A4-70", 24},
    {"A5-70", 24},
}};
inline constexpr std::array<TIsoGrade, 6> kSetScrewGrades = {{
    {"45H", 24}, {"A1-12H", 24}, {"A2-21H", 24}, {"A3-21H", 24}, {"A4-21H", 24}, {"A5-21H", 24},
}};
inline constexpr std::array<TIsoGrade, 3> kNylocNutGrades = {{{"5", 24}, {"8", 24}, {"10", 24}}};
inline constexpr std::array<TIsoGrade, 3> kFlangeNutGrades = {{{"8", 20}, {"10", 20}, {"A2-70", 20}}};
inline constexpr std::array<TIsoGrade, 3> kFlangeBoltGrades = {{
    {"8.8", 16}, {"10.9", 16}, {"A2-70", 16},
}};
inline constexpr std::array<TIsoGrade, 6> kRodGrades = {{
    {"4.8", 24}, {"5.8", 24}, {"8.8", 24}, {"10.9", 24}, {"A2-70", 24}, {"A4-70", 24},
}};
inline constexpr std::array<TIsoGrade, 2> kWasherGrades = {{{"200 HV", 24}, {"300 HV", 24}}};

// Where the set screws' table comes from: ISO 4026, ISO 4027 and ISO 4028 name the same
// sources; ISO 4029 adds its cup point's table.
inline constexpr std::string_view kSetScrewSource =
    "fullerfasteners.com and FreeCAD Fasteners iso4028def.csv; checked against cq_warehouse and "
    "hanabolt.com";

inline constexpr std::array<TIsoStandard, 11> kStandards = {{
    {TIsoStandardId::Iso10642, 10642, "Hexagon socket countersunk head screw", TIsoPartKind::Screw,
     kM3ToM20, &Iso10642Lengths, kSocketScrewGrades,
     "FreeCAD Fasteners iso10642def.csv; checked against BOSL2 screws.scad and joshuanava.biz"},
    {TIsoStandardId::Iso7380, 7380, "Hexagon socket button head screw", TIsoPartKind::Screw,
     kM3ToM16, &Iso7380Lengths, kSocketScrewGrades,
     "cq_warehouse button_head_parameters.csv; checked against FreeCAD Fasteners "
     "iso7380def.csv and omdl iso_7380.scad", "ISO", "1"},
    {TIsoStandardId::Iso4026, 4026, "Hexagon socket set screw with flat point",
     TIsoPartKind::Screw, kM3ToM24, &Iso4026Lengths, kSetScrewGrades, kSetScrewSource},
    {TIsoStandardId::Iso4027, 4027, "Hexagon socket set screw with cone point",
     TIsoPartKind::Screw, kM3ToM24, &Iso4026Lengths, kSetScrewGrades, kSetScrewSource},
    {TIsoStandardId::Iso4028, 4028, "Hexagon socket set screw with dog point",
     TIsoPartKind::Screw, kM3ToM24, &Iso4028Lengths, kSetScrewGrades, kSetScrewSource},
    {TIsoStandardId::Iso4029, 4029, "Hexagon socket set screw with cup point",
     TIsoPartKind::Screw, kM3ToM24, &Iso4026Lengths, kSetScrewGrades,
     "fullerfasteners.com, FreeCAD Fasteners iso4028def.csv and scribd.com's cup point table; "
     "checked against cq_warehouse and hanabolt.com"},
    {TIsoStandardId::Iso7040, 7040, "Prevailing torque type hexagon nut", TIsoPartKind::Nut,
     kM3ToM24, nullptr, kNylocNutGrades,
     "FreeCAD Fasteners iso7040def.csv; checked against ASME B18.16.3M at engineersedge.com "
     "and ISO 4032's m min"},
    {TIsoStandardId::Iso4161, 4161, "Hexagon nut with flange", TIsoPartKind::Nut, kM5ToM20,
     nullptr, kFlangeNutGrades,
     "FreeCAD Fasteners iso4161def.csv; checked against omdl iso_4161.scad and cq_warehouse"},
    {TIsoStandardId::Iso4162, 4162, "Hexagon bolt with flange", TIsoPartKind::Screw, kM5ToM16,
     &Iso4162Lengths, kFlangeBoltGrades,
     "FreeCAD Fasteners iso4162def.csv; checked against cq_warehouse"},
    {TIsoStandardId::Din976, 976, "Threaded rod", TIsoPartKind::Screw, kM3ToM24,
     &Din976Lengths, kRodGrades,
     "FreeCAD Fasteners ThreadedRoddef; checked against ISO 261's coarse pitches", "DIN", "1"},
    {TIsoStandardId::Iso7093, 7093, "Plain washer, large series", TIsoPartKind::Washer,
     kM3ToM24, nullptr, kWasherGrades,
     "omdl iso_7093.scad (fasteners.eu); checked against FreeCAD Fasteners iso7093def.csv and "
     "cq_warehouse", "ISO", "1"},
}};
// clang-format on

} // namespace more_standards

// Whether the standard is one of the set screws, and which point it has.
std::optional<TSetScrewPoint> SetScrewPointOf(TIsoStandardId id);

// The shortest part of a screw standard's size that a solid exists for, beyond its window: a
// set screw's socket depth and point one above the other; 0 where the window is the only
// bound.
double ShortestIsoLength(const TIsoStandard& standard, int size);

// How much of a screw of one of these standards is threaded, from its end; nullopt for a
// standard of the first list.
std::optional<double> MoreIsoThreadLength(const TIsoStandard& standard, int size, double length);

// The listing's table of one of these standards: a heading row, then a row per size.
std::vector<std::vector<std::string>> MoreIsoTableRows(const TIsoStandard& standard);
// How the table's values were taken, beyond "nominal".
std::string_view MoreIsoTableNote(TIsoStandardId id);

// The built-in table of standard fastener dimensions and the list of shaft lengths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The type letters in the order of the type choices: bolt with hexagon head, bolt with socket,
// nut, washer, slotted bolt.
inline constexpr std::string_view kTypeLetters = "BIMWS";

// One fastener: its name (size text and type letter) and nine dimensions in millimetres,
// whose meaning depends on the type letter.
struct TFastenerRecord {
    char Name[9];
    float Diameter;
    float HeadDiameter;
    float HeadHeight;
    float Length;
    float Pitch;
    float KeyWidth;
    float CoreDiameter;
    float EdgeSize;
    float ExtraSize;

    std::string_view NameView() const { return Name; }
};

inline constexpr std::size_t kFastenerCount = 23;

// In lookup order; the first record is the default selection.
extern const std::array<TFastenerRecord, kFastenerCount> DimensionTable;

inline constexpr std::size_t kLengthCount = 40;
extern const std::array<std::int16_t, kLengthCount> LengthList;

// The first and last index (both inclusive) of the lengths a size offers.
struct TLengthWindow {
    int SizeNumber;
    int FirstIndex;
    int LastIndex;
};
extern const std::array<TLengthWindow, 5> LengthWindows;

// The window for a size number (6, 8, 10, 12, 16), or nullptr for any other number.
const TLengthWindow* FindLengthWindow(int sizeNumber);

// The window of a size text "M6" ... "M16", or nullptr.
const TLengthWindow* FindSizeWindow(std::string_view sizeText);

// The lengths a size number offers, as the length box lists them; empty for an unknown size.
std::vector<std::string> LengthTexts(int sizeNumber);

// The length box starts on its fifth entry: 12 for M6, 20 for M8 and M10, 25 for M12, 30 for
// M16.
inline constexpr std::size_t kDefaultLengthIndex = 4;

// The record with exactly this name (case-sensitive), or nullptr.
const TFastenerRecord* FindFastener(std::string_view name);

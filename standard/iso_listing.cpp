// The standards' lists laid out in columns.
#include "standard/iso_listing.h"

#include "standard/iso_more_standards.h"
#include "standard/listing_cells.h"

#include <algorithm>
#include <cassert>

namespace {

using listing::LimitsText;
using listing::Number;
using listing::TRows;
using listing::WindowText;

// Rows of cells: the first leftColumns read from the left, the others line up on the right.
std::vector<std::string> Columns(const TRows& rows, std::size_t leftColumns)
{
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    }
    std::vector<std::string> lines;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const std::string pad(widths[i] - row[i].size(), ' ');
            line += (i == 0 ? "" : "  ") + (i < leftColumns ? row[i] + pad : pad + row[i]);
        }
        // A last column that reads from the left leaves no blanks behind it.
        lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return lines;
}

// The thread lengths ISO 4014 gives a size within its window: "26", "38/44", "54/60/73".
std::string Iso4014ThreadLengths(int size)
{
    const TSizeLengths& window = *FindIsoLengthWindow(IsoStandard(TIsoStandardId::Iso4014), size);
    std::string text;
    double last = 0.0;
    // The window's ends and the first lengths past the two steps of b.
    for (double length : {window.Shortest, 125.5, 200.5, window.Longest})
        if (length <= window.Longest) {
            const double b = Iso4014ThreadLength(size, length);
            if (b != last)
                text += (text.empty() ? "" : "/") + Number(b);
            last = b;
        }
    return text;
}

TRows HexHeadRowsText(const TIsoStandard& standard)
{
    const bool withB = standard.Id == TIsoStandardId::Iso4014;
    TRows rows = {{"Size", "P", "s", "k", "e min", "dw min", "c", "c limits"}};
    if (withB)
        rows[0].push_back("b");
    rows[0].push_back("lengths");
    for (const auto& row : HexHeadRows()) {
        std::vector<std::string> cells = {standard.SizeText(row.Size),
                                          Number(CoarsePitch(row.Size)),
                                          Number(row.AcrossFlats),
                                          Number(row.HeadHeight),
                                          Number(row.AcrossCornersMin),
                                          Number(row.WasherFaceDiameter),
                                          Number(row.WasherFaceHeight.Middle()),
                                          LimitsText(row.WasherFaceHeight)};
        if (withB)
            cells.push_back(Iso4014ThreadLengths(row.Size));
        cells.push_back(WindowText(standard, row.Size));
        rows.push_back(cells);
    }
    return rows;
}

// ISO 4762's and ISO 1207's cylindrical heads: the same columns, but for the recess (a socket
// of width s, a slot of width n) and the words b is given in.
template <typename TRow>
TRows CylinderHeadRowsText(const TIsoStandard& standard, std::span<const TRow> table,
                           const char* widthColumn, double TRow::*width, double TRow::*depth,
                           const char* threadColumn)
{
    TRows rows = {
        {"Size", "P", "dk", "k", widthColumn, "t min", threadColumn, "to head up to", "lengths"}};
    for (const TRow& row : table)
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.HeadDiameter), Number(row.HeadHeight), Number(row.*width),
                        Number(row.*depth), Number(row.ThreadLength), Number(row.FullyThreadedMax),
                        WindowText(standard, row.Size)});
    return rows;
}

TRows HexNutRowsText(const TIsoStandard& standard)
{
    TRows rows = {
        {"Size", "P", "s", "m", "m limits", "dw min", "c", "c limits", "e min", "da", "da limits"}};
    for (const auto& row : HexNutRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.AcrossFlats), Number(row.Height.Middle()),
                        LimitsText(row.Height), Number(row.BearingDiameter),
                        Number(row.WasherFaceHeight.Middle()), LimitsText(row.WasherFaceHeight),
                        Number(row.AcrossCornersMin), Number(row.CountersinkDiameter.Middle()),
                        LimitsText(row.CountersinkDiameter)});
    return rows;
}

TRows WasherRowsText(const TIsoStandard& standard)
{
    const bool chamfered = standard.Id == TIsoStandardId::Iso7090;
    TRows rows = {{"Size", "d1", "d2", "h"}};
    if (chamfered)
        rows[0].push_back("chamfer");
    for (const auto& row : PlainWasherRows()) {
        if (!standard.HasSize(row.Size))
            continue;
        std::vector<std::string> cells = {standard.SizeText(row.Size), Number(row.InnerDiameter),
                                          Number(row.OuterDiameter), Number(row.Thickness)};
        if (chamfered)
            cells.push_back(Number(kIso7090ChamferShare * row.Thickness));
        rows.push_back(cells);
    }
    return rows;
}

TRows TableRows(const TIsoStandard& standard)
{
    switch (standard.Id) {
    case TIsoStandardId::Iso4014:
    case TIsoStandardId::Iso4017:
        return HexHeadRowsText(standard);
    case TIsoStandardId::Iso4762:
        return CylinderHeadRowsText(standard, SocketHeadRows(), "s", &TSocketHeadRow::SocketWidth,
                                    &TSocketHeadRow::SocketDepth, "b");
    case TIsoStandardId::Iso1207:
        return CylinderHeadRowsText(standard, CheeseHeadRows(), "n", &TCheeseHeadRow::SlotWidth,
                                    &TCheeseHeadRow::SlotDepth, "b min");
    case TIsoStandardId::Iso4032:
        return HexNutRowsText(standard);
    case TIsoStandardId::Iso7089:
    case TIsoStandardId::Iso7090:
        return WasherRowsText(standard);
    case TIsoStandardId::Iso10642:
    case TIsoStandardId::Iso7380:
    case TIsoStandardId::Iso4026:
    case TIsoStandardId::Iso4027:
    case TIsoStandardId::Iso4028:
    case TIsoStandardId::Iso4029:
    case TIsoStandardId::Iso7040:
    case TIsoStandardId::Iso4161:
    case TIsoStandardId::Iso4162:
    case TIsoStandardId::Din976:
    case TIsoStandardId::Iso7093:
        return MoreIsoTableRows(standard);
    }
    assert(false && "every standard has its table");
    return {};
}

// How the table's values were taken, beyond "nominal".
std::string_view TableNote(TIsoStandardId id)
{
    switch (id) {
    case TIsoStandardId::Iso4014:
        return "c is modelled at the middle of its limits; e and dw are the standard's "
               "minimums for product grade A; b applies up to 125 mm, to 200 mm and beyond.";
    case TIsoStandardId::Iso4017:
        return "c is modelled at the middle of its limits; e and dw are the standard's "
               "minimums for product grade A; threaded to the head.";
    case TIsoStandardId::Iso4762:
    case TIsoStandardId::Iso1207:
        return "t is the standard's minimum; screws up to the length in 'to head up to' are "
               "threaded to the head, longer ones for b.";
    case TIsoStandardId::Iso4032:
        return "m, c and da are modelled at the middle of their limits; dw and e are the "
               "standard's minimums.";
    case TIsoStandardId::Iso7089:
        return "d1 is the minimum, d2 the maximum, both the nominal sizes.";
    case TIsoStandardId::Iso7090:
        return "d1 is the minimum, d2 the maximum, both the nominal sizes; the outer edge of "
               "one face is chamfered at 45 degrees, h/4 deep.";
    case TIsoStandardId::Iso10642:
    case TIsoStandardId::Iso7380:
    case TIsoStandardId::Iso4026:
    case TIsoStandardId::Iso4027:
    case TIsoStandardId::Iso4028:
    case TIsoStandardId::Iso4029:
    case TIsoStandardId::Iso7040:
    case TIsoStandardId::Iso4161:
    case TIsoStandardId::Iso4162:
    case TIsoStandardId::Din976:
    case TIsoStandardId::Iso7093:
        return MoreIsoTableNote(id);
    }
    return {};
}

std::string SeriesText(const TIsoLengths& lengths)
{
    std::string text;
    for (double length : lengths.Series)
        text += (text.empty() ? "" : " ") + Number(length);
    return text;
}

} // namespace

std::vector<std::string> IsoStandardsListing()
{
    TRows rows = {{"Standard", "Part", "Sizes", "Lengths"}};
    for (const auto& standard : IsoStandards()) {
        std::string lengths = "-";
        if (standard.Lengths != nullptr) {
            double shortest = standard.Lengths->Windows.front().Shortest;
            double longest = 0.0;
            for (const auto& window : standard.Lengths->Windows) {
                shortest = std::min(shortest, window.Shortest);
                longest = std::max(longest, window.Longest);
            }
            lengths = Number(shortest) + " to " + Number(longest) + " mm";
        }
        rows.push_back({standard.Code(), std::string(standard.Title), SizeList(standard), lengths});
    }
    return Columns(rows, rows[0].size());
}

std::vector<std::string> IsoTableListing(const TIsoStandard& standard)
{
    std::vector<std::string> lines = {standard.SpacedCode() + "  " + std::string(standard.Title),
                                      "Source: " + std::string(standard.Source)};
    for (auto& line : Columns(TableRows(standard), 1))
        lines.push_back(std::move(line));
    lines.push_back("Millimetres; values nominal unless said otherwise. " +
                    std::string(TableNote(standard.Id)));
    if (standard.Lengths != nullptr)
        lines.push_back("Standard lengths: " + SeriesText(*standard.Lengths) +
                        "; a size takes any length in its window, standard or between.");
    return lines;
}

std::vector<std::vector<std::string>> IsoTableCells(const TIsoStandard& standard)
{
    return TableRows(standard);
}

std::string IsoTableNote(const TIsoStandard& standard)
{
    return std::string(TableNote(standard.Id));
}

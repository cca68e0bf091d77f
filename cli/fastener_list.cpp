// FastenerTable: the dimension table laid out in columns.
#include "cli/fastener_list.h"

#include "model/dimension_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

namespace {

constexpr std::array<const char*, 10> kHeadings = {
    "Name",  "Diameter", "HeadDiameter", "HeadHeight", "Length",
    "Pitch", "KeyWidth", "CoreDiameter", "EdgeSize",   "ExtraSize"};

std::string Shortest(float value)
{
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::array<std::string, 10> Row(const TFastenerRecord& r)
{
    return {std::string(r.NameView()), Shortest(r.Diameter),     Shortest(r.HeadDiameter),
            Shortest(r.HeadHeight),    Shortest(r.Length),       Shortest(r.Pitch),
            Shortest(r.KeyWidth),      Shortest(r.CoreDiameter), Shortest(r.EdgeSize),
            Shortest(r.ExtraSize)};
}

} // namespace

std::string FastenerTable()
{
    std::vector<std::array<std::string, 10>> rows;
    std::array<std::string, 10> heading;
    std::copy(kHeadings.begin(), kHeadings.end(), heading.begin());
    rows.push_back(heading);
    for (const auto& record : DimensionTable)
        rows.push_back(Row(record));

    std::array<std::size_t, 10> widths{};
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());

    std::string text;
    for (const auto& row : rows) {
        // The name column reads from the left, the numbers line up on the right.
        text += row[0] + std::string(widths[0] - row[0].size(), ' ');
        for (std::size_t i = 1; i < row.size(); ++i)
            text += "  " + std::string(widths[i] - row[i].size(), ' ') + row[i];
        text += '\n';
    }
    text += "Millimetres; Length is the table's default shaft length.\n";
    return text;
}

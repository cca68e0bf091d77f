// TStringList's editing, and the CR LF text of a list of lines.
#include "base/string_list.h"

#include <stdexcept>

std::string CrLfText(const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

void TStringList::Insert(std::size_t index, std::string line)
{
    if (index > lines_.size())
        throw std::out_of_range("List index out of bounds");
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

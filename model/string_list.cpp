// TStringList's editing and file operations.
#include "model/string_list.h"

#include "platform/platform.h"

#include <stdexcept>

void TStringList::Insert(std::size_t index, std::string line)
{
    if (index > lines_.size())
        throw std::out_of_range("List index out of bounds");
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
}

void TStringList::SaveToFile(const std::string& path) const
{
    platform::WriteLinesFile(path, lines_);
}

// The table of output formats.
#include "formats/output_format.h"

#include <array>

extern const TOutputFormat kPovFormat;
extern const TOutputFormat kRawFormat;

namespace {

const std::array<const TOutputFormat*, 2> kFormats = {&kPovFormat, &kRawFormat};

} // namespace

std::span<const TOutputFormat* const> OutputFormats()
{
    return kFormats;
}

const TOutputFormat* FindOutputFormat(std::string_view word)
{
    for (const TOutputFormat* format : kFormats)
        if (format->Word == word)
            return format;
    return nullptr;
}

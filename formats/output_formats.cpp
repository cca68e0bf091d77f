// The table of output formats.
#include "formats/output_format.h"

#include <array>

extern const TOutputFormat kPovFormat;
extern const TOutputFormat kRawFormat;
extern const TOutputFormat kStlFormat;
extern const TOutputFormat k3mfFormat;
extern const TOutputFormat kObjFormat;
extern const TOutputFormat kGlbFormat;
extern const TOutputFormat kMesh2Format;

namespace {

const std::array<const TOutputFormat*, 7> kFormats = {
    &kPovFormat, &kRawFormat, &kStlFormat, &k3mfFormat, &kObjFormat, &kGlbFormat, &kMesh2Format,
};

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

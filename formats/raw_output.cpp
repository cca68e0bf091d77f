// The RAW triangle output: Name.RAW.
#include "formats/output_format.h"
#include "mesh/raw_text.h"

namespace {

TOutput MakeRaw(const TFastener& fastener, const TOutputContext&)
{
    TOutput output;
    output.Files.push_back({fastener.Name + ".RAW", mesh::RawText(fastener)});
    return output;
}

} // namespace

extern const TOutputFormat kRawFormat = {
    "raw", "RAW triangles", ".RAW", false, false, true, MakeRaw,
};

// The RAW triangle output: Name.RAW.
#include "formats/output_format.h"
#include "mesh/raw_text.h"

namespace {

TOutput MakeRaw(const TFastener& fastener, const TOutputContext&)
{
    TOutput output;
    // Made while it is written: the largest file of all, it would otherwise need as many fresh
    // pages of memory as the file system takes to hold it.
    output.Files.push_back({fastener.Name + ".RAW", {}, [fastener](TByteSink& bytes) {
                                mesh::WriteRawText(fastener, bytes);
                            }});
    return output;
}

} // namespace

extern const TOutputFormat kRawFormat = {
    "raw", "RAW triangles", ".RAW", false, false, true, MakeRaw,
};

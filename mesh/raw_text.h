// The RAW text of a mesh: a triangle sink that writes each triangle as one line of nine numbers.
#pragma once

#include "base/byte_sink.h"
#include "base/raw_number.h"
#include "mesh/mesh.h"
#include "model/fastener.h"

#include <string>
#include <string_view>

namespace mesh {

static_assert(kRawLineMaxLength <= TByteSink::kMaxRoom, "a line fits one room of a sink");

// Writes each line straight into the byte sink's memory, no copy on the way.
class TRawTextSink : public TTriangleSink {
public:
    // The sink must outlive this one.
    explicit TRawTextSink(TByteSink& bytes) : bytes_(bytes) {}
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override;

private:
    TByteSink& bytes_;
    TRawNumberCache numbers_;
};

// The whole RAW file of a fastener: the name line, then one line per triangle, CR LF.
void WriteRawText(const TFastener& fastener, TByteSink& bytes);

// The same file in one string.
std::string RawText(const TFastener& fastener);

} // namespace mesh

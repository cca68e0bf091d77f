// The RAW text of a mesh: a triangle sink that writes each triangle as one line of nine numbers.
#pragma once

#include "mesh/mesh.h"
#include "model/fastener.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace mesh {

// Takes RAW text line by line, each line with its CR LF.
using TPutRawLine = std::function<void(std::string_view line)>;

class TRawTextSink : public TTriangleSink {
public:
    // Hands each line to put.
    explicit TRawTextSink(TPutRawLine put) : put_(std::move(put)) {}
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override;

private:
    TPutRawLine put_;
};

// The whole RAW file of a fastener: the name line, then one line per triangle, CR LF, handed
// to put line by line.
void WriteRawText(const TFastener& fastener, const TPutRawLine& put);

// The same file in one string.
std::string RawText(const TFastener& fastener);

} // namespace mesh

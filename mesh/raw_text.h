// The RAW text of a mesh: a triangle sink that writes each triangle as one line of nine numbers.
#pragma once

#include "mesh/mesh.h"
#include "model/fastener.h"

#include <string>

namespace mesh {

class TRawTextSink : public TTriangleSink {
public:
    // Appends to out, which must outlive the sink.
    explicit TRawTextSink(std::string& out) : out_(out) {}
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override;

private:
    std::string& out_;
};

// The whole RAW file of a fastener: the name line, then one line per triangle, CR LF.
std::string RawText(const TFastener& fastener);

} // namespace mesh

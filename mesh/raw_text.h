// The RAW text of a mesh: a triangle sink that writes each triangle as one line of nine numbers.
#pragma once

#include "base/raw_number.h"
#include "mesh/mesh.h"
#include "model/fastener.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace mesh {

// Takes RAW text in pieces of whole lines, each line with its CR LF.
using TPutRawText = std::function<void(std::string_view text)>;

// Writes the lines into a buffer of 64 KB and hands the buffer's text to put whenever the next
// line might not fit, and at Flush: the lines go where they are put without being copied first.
// The size is measured: every page of the buffer is a fresh page of memory (on tmpfs the
// larger cost), every piece a write call of its own (on ext4 the larger one); the largest RAW
// file, 115 KB, goes out in two.
class TRawTextSink : public TTriangleSink {
public:
    explicit TRawTextSink(TPutRawText put);
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override;
    // A line of text of its own, CR LF included.
    void AddLine(std::string_view line);
    // Hands on what the buffer holds; call it after the last line.
    void Flush();

private:
    TPutRawText put_;
    TRawNumberCache numbers_;
    std::size_t used_ = 0;
    char buffer_[64 * 1024];
};

// The whole RAW file of a fastener: the name line, then one line per triangle, CR LF, handed
// to put in pieces.
void WriteRawText(const TFastener& fastener, const TPutRawText& put);

// The same file in one string.
std::string RawText(const TFastener& fastener);

} // namespace mesh

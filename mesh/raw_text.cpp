// RAW lines: nine numbers a triangle, and the whole RAW file of a fastener.
#include "mesh/raw_text.h"

#include "mesh/mesh_writer.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace mesh {

namespace {

// The longest file, the socket bolt's 1446 triangles, at a generous 96 bytes a line.
constexpr std::size_t kRawSizeEstimate = 1500 * 96;

} // namespace

TRawTextSink::TRawTextSink(TPutRawText put) : put_(std::move(put)) {}

void TRawTextSink::AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    if (sizeof buffer_ - used_ < kRawLineMaxLength)
        Flush();
    const float coordinates[9] = {p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, p3.X, p3.Y, p3.Z};
    used_ = static_cast<std::size_t>(PutRawLine(buffer_ + used_, coordinates, numbers_) - buffer_);
}

void TRawTextSink::AddLine(std::string_view line)
{
    assert(line.size() <= sizeof buffer_ && "a line fits the buffer");
    if (sizeof buffer_ - used_ < line.size())
        Flush();
    std::memcpy(buffer_ + used_, line.data(), line.size());
    used_ += line.size();
}

void TRawTextSink::Flush()
{
    if (used_ == 0)
        return;
    put_(std::string_view(buffer_, used_));
    used_ = 0;
}

void WriteRawText(const TFastener& fastener, const TPutRawText& put)
{
    TRawTextSink sink(put);
    sink.AddLine(fastener.Name + "\r\n");
    WriteFastenerMesh(sink, fastener);
    sink.Flush();
}

std::string RawText(const TFastener& fastener)
{
    std::string out;
    out.reserve(kRawSizeEstimate);
    WriteRawText(fastener, [&out](std::string_view text) { out += text; });
    return out;
}

} // namespace mesh

// RAW lines: nine numbers a triangle, and the whole RAW file of a fastener.
#include "mesh/raw_text.h"

#include "mesh/mesh_writer.h"

namespace mesh {

namespace {

// The longest file, the socket bolt's 1446 triangles, at a generous 96 bytes a line.
constexpr std::size_t kRawSizeEstimate = 1500 * 96;

} // namespace

void TRawTextSink::AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    const float coordinates[9] = {p1.X, p1.Y, p1.Z, p2.X, p2.Y, p2.Z, p3.X, p3.Y, p3.Z};
    char* line = bytes_.Room(kRawLineMaxLength);
    bytes_.Commit(static_cast<std::size_t>(PutRawLine(line, coordinates, numbers_) - line));
}

void WriteRawText(const TFastener& fastener, TByteSink& bytes)
{
    PutBytes(bytes, fastener.Name + "\r\n");
    TRawTextSink sink(bytes);
    WriteFastenerMesh(sink, fastener);
}

std::string RawText(const TFastener& fastener)
{
    TStringSink bytes(kRawSizeEstimate);
    WriteRawText(fastener, bytes);
    return bytes.Take();
}

} // namespace mesh

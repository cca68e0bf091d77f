// Test helpers for RAW files: generating one, splitting it into lines, reading triangles back.
#pragma once

#include "mesh/mesh_writer.h"
#include "mesh/raw_text.h"
#include "model/fastener.h"

#include <array>
#include <string>
#include <vector>

// The RAW bytes of a fastener as WriteRaw writes them.
std::string RawBytes(const std::string& name, float length);

// The lines of a RAW text, each without its CR LF; fails the test when a line ends otherwise.
std::vector<std::string> RawLines(const std::string& bytes);

// The nine numbers of a triangle line, parsed without the locale.
std::array<double, 9> TriangleNumbers(const std::string& line);

// The lengths the length box offers for the record's size (M10 for M10B, M10M, ...).
std::vector<float> OfferedLengths(const TFastenerRecord& record);

// The fastener of a record name at a length.
TFastener Fastener(const std::string& name, float length);

// The triangle lines one mesh operation writes for a fastener of the table.
template <typename Operation>
std::vector<std::string> OperationLines(const std::string& name, float length, Operation write)
{
    TStringSink bytes;
    mesh::TRawTextSink sink(bytes);
    write(sink, Fastener(name, length));
    return RawLines(bytes.Take());
}

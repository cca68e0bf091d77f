// MeshToStl: a mesh as a binary STL file.
#pragma once

#include "base/byte_sink.h"
#include "mesh/mesh.h"

#include <string>
#include <string_view>

// Binary STL: an 80-byte header "Torvex 1.5 binary STL: <partName>" (cut to fit, padded with
// zeros, so it never starts with "solid" and no reader takes it for text), the triangle count,
// then per triangle its unit normal (zero for a triangle without area), its three corners and
// a zero attribute word; all little-endian, 84 + 50 bytes per triangle.
void WriteStl(const TMesh& mesh, std::string_view partName, TByteSink& sink);

// The same bytes in one string.
std::string MeshToStl(const TMesh& mesh, std::string_view partName);

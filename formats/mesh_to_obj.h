// MeshToObj: a mesh as a Wavefront OBJ file.
#pragma once

#include "mesh/mesh.h"

#include <string>
#include <string_view>

// Wavefront OBJ with shared vertices, every line ended by CR LF like the program's other text
// files: a comment naming the part and the program, a comment with the counts, "o <partName>",
// one "v x y z" per point and one "f a b c" per triangle (1-based, counter-clockwise seen from
// outside). Control characters in the name, which would break its line, become "_".
std::string MeshToObj(const TMesh& mesh, std::string_view partName);

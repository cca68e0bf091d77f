// Test helper: assimp, an independent reader, loads a written file back.
#pragma once

#include "mesh/mesh.h"

#include <cstddef>
#include <string>

// What a reader found: the triangles with their points as the reader stores them.
struct TReadMesh {
    std::string Error; // empty when the file loaded
    std::size_t MeshCount = 0;
    TMesh Mesh; // every mesh of the file, joined
};

// Loads with assimp, without any post-processing step.
TReadMesh ReadWithAssimp(const std::string& path);

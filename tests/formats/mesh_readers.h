// Test helpers: independent readers (assimp, lib3mf) that load a written file back.
#pragma once

#include "mesh/mesh.h"

#include <array>
#include <cstddef>
#include <map>
#include <string>

// What a reader found: the triangles with their points as the reader stores them.
struct TReadMesh {
    std::string Error; // empty when the file loaded
    std::size_t MeshCount = 0;
    TMesh Mesh; // every mesh of the file, joined
};

// Loads with assimp, without any post-processing step.
TReadMesh ReadWithAssimp(const std::string& path);

struct TThreeMfContents {
    std::string Error; // empty when lib3mf read the package
    std::size_t WarningCount = 0;
    std::size_t MeshObjectCount = 0;
    std::size_t BuildItemCount = 0;
    bool Millimetres = false;
    std::string Name;
    std::string PartNumber;
    std::map<std::string, std::string> Metadata;
    TMesh Mesh; // the first mesh object's
};

// Reads a 3MF package with lib3mf's version 1 interface.
TThreeMfContents ReadWithLib3mf(const std::string& path);

// The smallest and largest coordinate along each axis.
struct TBounds {
    std::array<double, 3> Min{};
    std::array<double, 3> Max{};
};
TBounds BoundsOf(const TMesh& mesh);

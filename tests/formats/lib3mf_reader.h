// Test helper: lib3mf, the 3MF consortium's own library, reads a written package back.
#pragma once

#include "mesh/mesh.h"

#include <cstddef>
#include <map>
#include <string>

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

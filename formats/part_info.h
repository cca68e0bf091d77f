// TPartInfo: what a package says about the part besides its mesh.
#pragma once

#include <string>

struct TPartInfo {
    std::string Name;        // the object's name, "M10B"
    std::string PartNumber;  // the object's part number
    std::string Title;       // the model's Title metadata
    std::string Application; // the model's Application metadata, "Torvex 1.5"
};

// ESolidError: a solid that cannot be built or that fails its self-check, named by its part.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

class ESolidError : public std::runtime_error {
public:
    // The message is "<partName>: <fault>", e.g. "M10B: edge 12-13 is open".
    ESolidError(std::string_view partName, std::string_view fault)
        : std::runtime_error(std::string(partName) + ": " + std::string(fault))
    {
    }
};

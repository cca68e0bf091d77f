// Small helpers the mesh writers share: a point moved to another height and the flags text.
#pragma once

#include "mesh/point3.h"

#include <cstddef>
#include <string_view>

namespace mesh {

inline TPoint3 WithZ(TPoint3 p, float z)
{
    p.Z = z;
    return p;
}

// A flags text switches parts of a mesh on with "1"; a character it lacks is off.
inline bool FlagOn(std::string_view flags, std::size_t index)
{
    return index < flags.size() && flags[index] == '1';
}

} // namespace mesh

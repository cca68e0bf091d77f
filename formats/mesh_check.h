// The check every mesh writer makes before it formats a single byte.
#pragma once

#include "mesh/mesh.h"

// Every triangle's indices name points of the mesh (asserted: a mesh that breaks this is a bug
// in whatever built it); every coordinate is finite, or std::domain_error, since no output
// format can carry an infinity or a NaN.
void CheckWritableMesh(const TMesh& mesh);

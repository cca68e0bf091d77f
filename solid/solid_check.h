// The self-check every solid passes before it is written: closed, consistently oriented,
// 2-manifold, no zero-area triangle, no repeated or unused point, outward, of the right genus.
#pragma once

#include "mesh/mesh.h"
#include "solid/mesh_measures.h"

#include <optional>
#include <string>
#include <string_view>

// The first fault found, in words ("edge 12-13 is open", "triangle 40 has zero area",
// "volume is not positive", "genus is 1, not 0"), or nothing for a valid solid of that genus.
std::optional<std::string> FindSolidFault(const TMesh& mesh, int genus);

// Throws ESolidError "<partName>: <fault>" for the first fault FindSolidFault finds; returns
// the solid's measures, the very numbers MeasureMesh gives, taken on the check's own passes.
TMeshMeasures CheckSolid(const TMesh& mesh, int genus, std::string_view partName);

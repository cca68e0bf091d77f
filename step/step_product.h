// The parts of a STEP file around its shape: the header, the units and the product the shape
// belongs to.
#pragma once

#include "step/step_file.h"
#include "step/step_writer.h"

#include <functional>
#include <vector>

// The shape representation a file carries: an exact solid's or a faceted one's.
enum class TShapeKind { Exact, Faceted };

// Writes the whole file: the header, the DATA section with the units' context, whatever
// `shape` writes (it returns the solids, one for each body of the part), the one representation
// holding them, the product and the links between them, and the end.
void WriteStepFile(TStepWriter& out, const TStepProduct& product, TShapeKind kind,
                   const std::function<std::vector<TStepRef>()>& shape);

// WriteExactIsoStep: an ISO standard part as an AP214 file, the exact B-rep of its plain solid.
#pragma once

#include "base/byte_sink.h"
#include "standard/iso_designation.h"
#include "step/step_file.h"

// Whether WriteExactIsoStep draws the part's standard.
bool HasExactIsoStep(const TIsoPart& part);

// The part's plain solid (a screw's thread drawn at d2 and a nut's bore at D2, as the plain
// mesh solid has them) as one MANIFOLD_SOLID_BREP of planes, cylinders, cones and spheres,
// bounded by lines, circles and hyperbolas; in millimetres. Throws ESolidError for a standard it
// has no exact solid of (HasExactIsoStep false).
void WriteExactIsoStep(const TIsoPart& part, const TStepProduct& product, TByteSink& sink);

// WriteExactStep and WriteFacetedStep: a fastener as an AP214 (ISO 10303-21) file, an exact
// B-rep of its plain solid or a faceted B-rep of a checked mesh, written without a kernel.
#pragma once

#include "base/byte_sink.h"
#include "model/fastener.h"
#include "solid/solid_check.h"

#include <string>
#include <vector>

// What the file says about the part besides its shape. The same product gives the same bytes.
struct TStepProduct {
    std::string Name;        // the PRODUCT's id and name, and the solid's: the part's name
    std::string Description; // the PRODUCT's description: a thread's designation, "M10x1.5-6g"
    std::string FileName;    // FILE_NAME's name, "M10B-35.stp"
    // FILE_NAME's time stamp (ISO 8601): given, never read from a clock, so that a run can
    // repeat its bytes.
    std::string TimeStamp = "2000-01-01T00:00:00";
    // The solids' names, one for each body of a part of several (the nut and its nylon ring:
    // "metal nut", "nylon insert"), as the part's other files name its bodies; empty for a part
    // of one body, whose solid takes Name.
    std::vector<std::string> BodyNames = {};
};

// The fastener's plain solid (the shaft and bore a thread would replace left plain: a
// threaded part's solid at the thread's major diameter) as one MANIFOLD_SOLID_BREP of planes,
// cylinders, cones and tori, bounded by lines, circles, hyperbolas and, where a slot wall cuts
// a rounded rim, B-splines within 1e-8 mm of the true curve; in millimetres. Throws
// ESolidError where no solid exists (a bolt too short) and std::domain_error for a dimension
// that is not a finite number.
void WriteExactStep(const TFastener& fastener, const TStepProduct& product, TByteSink& sink);

// The checked solid as one FACETED_BREP: every triangle a FACE_SURFACE on its own PLANE,
// bounded by a POLY_LOOP of the mesh's shared points, counter-clockwise seen from outside.
void WriteFacetedStep(const TCheckedSolid& solid, const TStepProduct& product, TByteSink& sink);

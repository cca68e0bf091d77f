// Test helpers: threaded parts on their own (a shaft under a flat cap, a bore in a plain
// tube), and the counts of what makes a mesh no solid.
#pragma once

#include "mesh/mesh.h"
#include "thread/threaded_parts.h"

#include <cstddef>

// The fastener's thread as the options make it, which must exist.
TResolvedThread ThreadOf(const TFastener& fastener, const TThreadOptions& options);
TThreadOptions IsoOptions(const char* toleranceClass = "", double clearance = 0.0,
                          int segmentsPerTurn = 60);

// A bolt's threaded shaft under a cone of the nominal radius standing on z = 0, `segments`
// points round.
TMesh ShaftAlone(const TFastener& bolt, const TResolvedThread& thread, int segments);
// A nut's threaded bore in a plain tube of the nut's key width, `segments` points round.
TMesh BoreAlone(const TFastener& nut, const TResolvedThread& thread, int segments);

struct TMeshFaults {
    std::size_t OpenEdges = 0;     // run by one triangle only
    std::size_t SharedEdges = 0;   // run by more than two, or twice the same way
    std::size_t TinyTriangles = 0; // area under 1e-8 mm²
    std::size_t DuplicatePoints = 0;
    double Volume = 0.0;
    int EulerCharacteristic = 0; // points - edges + triangles: 2 - 2·genus when closed
};
TMeshFaults FindMeshFaults(const TMesh& mesh);

// The exact solids of the ISO standard parts, the same shapes as their plain mesh solids
// (solid/iso/) in the same frame: mm, axis z, screws with the bearing face at z = 0 and the tip
// at z = -l, nuts and washers standing on z = 0.
#pragma once

#include "standard/iso_designation.h"
#include "step/brep.h"

#include <vector>

// The hexagon chamfers' cone rises this much radius per unit of height: at 30° to the face.
double IsoChamferRadiusPerHeight();

TBrep BuildIsoWasherBrep(const TIsoPart& part);      // ISO 7089, ISO 7090, ISO 7093-1
TBrep BuildIsoHexNutBrep(const TIsoPart& part);      // ISO 4032
TBrep BuildIsoFlangeNutBrep(const TIsoPart& part);   // ISO 4161
TBrep BuildIsoHexScrewBrep(const TIsoPart& part);    // ISO 4014, ISO 4017
TBrep BuildIsoFlangeScrewBrep(const TIsoPart& part); // ISO 4162
TBrep BuildIsoSocketScrewBrep(const TIsoPart& part); // ISO 4762
TBrep BuildIsoCheeseScrewBrep(const TIsoPart& part); // ISO 1207
// ISO 7040: the metal nut, then the nylon ring, as the mesh solid holds its bodies.
std::vector<TBrep> BuildIsoNylocNutBreps(const TIsoPart& part);

// As their plain solids stand (solid/iso/iso_more_solids.h): the countersunk screw with its top
// face at z = 0, the set screws and the rod with their upper end there.
TBrep BuildIsoCountersunkScrewBrep(const TIsoPart& part); // ISO 10642
TBrep BuildIsoButtonHeadScrewBrep(const TIsoPart& part);  // ISO 7380-1
// ISO 4026 to ISO 4029; throws ESolidError for a screw shorter than its socket and point.
TBrep BuildIsoSetScrewBrep(const TIsoPart& part);
TBrep BuildIsoThreadedRodBrep(const TIsoPart& part); // DIN 976-1

// Whether an exact solid of the part's standard is drawn.
bool HasIsoBrep(const TIsoPart& part);
// The part's exact solids, one for each body in the order its mesh solid holds them
// (BuildIsoBodies), each one's topology checked. Throws ESolidError for a standard with no exact
// solid yet and for a fault FindTopologyFault finds.
std::vector<TBrep> BuildIsoBreps(const TIsoPart& part);
// The same for a part of one body; throws ESolidError for a part of several.
TBrep BuildIsoBrep(const TIsoPart& part);

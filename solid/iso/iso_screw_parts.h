// What every ISO solid builder shares: the checks of its request, and a screw's bearing face
// and shaft below whatever head stands on them.
#pragma once

#include "solid/iso/iso_solids.h"
#include "solid/mesh_builder.h"
#include "solid/solid.h"
#include "standard/iso_designation.h"

#include <initializer_list>
#include <string_view>
#include <vector>

// The options of the plain solid, `segments` round the axis.
TSolidOptions PlainIsoOptions(int segments);

// Throws ESolidError naming the part when the builder (in words, "the washer") does not build
// its standard or the segments lie outside kMinSolidSegments..kMaxSolidSegments.
void RequireIsoSolid(const TIsoPart& part, std::initializer_list<TIsoStandardId> standards,
                     std::string_view builder, int segments);

// The bands of a plain shaft of this layout (its z measured from its top) from the ring `top`
// at z = topZ down to its flat end at topZ - shaft.Length.
void BuildPlainIsoShaft(TMeshBuilder& builder, const TIsoShaftLayout& shaft, const TRing& top,
                        double topZ, int segments);

// Below a head whose swept outline ends on the bearing face (z = 0) in `headEdge`, at the
// head's angles: the bearing face in to the shank's ring at d/2, and the shaft from it to the
// end at z = -l. The plain shaft draws the layout of IsoShaftLayout; options.Shaft, when set,
// builds the threaded length below a plain shank at d that reaches from the bearing face to
// where the standard's thread begins (none where it threads the screw to the head).
void BuildBearingFaceAndShaft(TMeshBuilder& builder, const TIsoPart& part, const TRing& headEdge,
                              const std::vector<double>& headAngles, const TSolidOptions& options);

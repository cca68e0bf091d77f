// IsoShaftNodes: the profile of an ISO screw's plain shaft, which every exact ISO screw revolves
// below its head.
#pragma once

#include "standard/iso_designation.h"
#include "step/revolved.h"

#include <vector>

// From the tip's centre up to the bearing face's inner edge, (d/2, top), as IsoShaftLayout
// draws the shaft of the part's length below `top`: the tip face, the tip chamfer from d1, the
// thread at d2, the run-out cone and the shank at d where the screw has one. A head's profile
// goes on from the last node.
std::vector<TProfileNode> IsoShaftNodes(const TIsoPart& part, double top = 0.0);

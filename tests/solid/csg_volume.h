// The volume of a fastener's constructive shape, from its dimensions alone: the figure every
// solid's mesh is measured against.
#pragma once

#include "model/fastener.h"

// mm³, from plane geometry of the cross-sections integrated over the height.
double CsgVolume(const TFastener& fastener);

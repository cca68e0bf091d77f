// The fastener's constructive shape as a field, built from the scene's primitives one by one:
// negative inside, positive outside, zero on the surface.
#pragma once

#include "model/fastener.h"

double CsgField(const TFastener& fastener, double x, double y, double z);

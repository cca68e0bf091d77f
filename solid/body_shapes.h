// The swept shape of each fastener's body: the three bolt heads above their bearing faces, the
// nut's hexagon and the washer.
#pragma once

#include "model/fastener.h"
#include "solid/profile_sweep.h"

// Bolt heads: from the outer edge of the bearing face (z = 0) up and over to the axis on top.
TSweptShape HexBoltHeadShape(const TFastener& fastener, int segments);
TSweptShape SocketHeadShape(const TFastener& fastener, int segments);
TSweptShape SlottedHeadShape(const TFastener& fastener, int segments);

// From the outer edge of the bottom face (z = 0) round the outside to the outer edge of the top
// face; the faces themselves and the bore are left to the caller.
TSweptShape NutBodyShape(const TFastener& fastener, int segments);

// From the hole's bottom edge round the outside to its top edge, at the angles of a TRing, so
// the hole can join the two edges directly.
TSweptShape WasherBodyShape(const TFastener& fastener, int segments);

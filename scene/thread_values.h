// The thread measures that the shaft and the texture include file share.
#pragma once

#include "model/dimension_table.h"

// The height of the tip chamfer, from the core diameter up to the nominal one.
inline double TipHeight(const TFastenerRecord& dims)
{
    return (static_cast<double>(dims.Diameter) - dims.CoreDiameter) / 2.0;
}

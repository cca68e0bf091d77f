// TFastener: one chosen fastener as plain data, its record, type and derived values; what
// every writer reads.
#pragma once

#include "model/dimension_table.h"
#include "model/fastener_type.h"

#include <numbers>
#include <string>

// The measures derived from a record; each is rounded to single precision where it is stored.
struct TDerivedValues {
    float ChamferScale = 0.0f;
    float ChamferRise = 0.0f;
    float CornerRadius = 0.0f;
    float RimRadius = 0.0f;
};

// Computed in long double. A washer (no key width) keeps zero for all but ChamferRise.
TDerivedValues DeriveValues(const TFastenerRecord& dims);

struct TFastener {
    TFastenerRecord Dims; // Dims.Length is the chosen shaft length
    std::string Name;     // size text and type letter, "M10B"
    TFastenerType Type;
    TDerivedValues Derived;
};

// tan x, or 32767 where the cosine is smaller than 0.001 in magnitude.
double SafeTan(double x);

// The height of a bolt's tip chamfer, from the core diameter out to the nominal one.
inline double TipHeight(const TFastenerRecord& dims)
{
    return (static_cast<double>(dims.Diameter) - dims.CoreDiameter) / 2.0;
}

// The slotted head's sides lean inwards by 4 degrees.
inline constexpr double kSlottedHeadLean = std::numbers::pi / 45.0;

// The record's fastener at a shaft length.
TFastener MakeFastener(const TFastenerRecord& record, float length);

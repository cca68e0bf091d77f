// TFastener: one chosen fastener as plain data, its record, type and derived values; what
// every writer reads.
#pragma once

#include "model/dimension_table.h"
#include "model/fastener_type.h"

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
    TFastenerRecord Dims;  // Dims.Length is the chosen shaft length
    std::string Name;      // size text and type letter, "M10B"
    TFastenerType Type;
    TDerivedValues Derived;
};

// The record's fastener at a shaft length.
TFastener MakeFastener(const TFastenerRecord& record, float length);

// The parts of the catalogue: every bolt record at every length its size offers, every nut
// and washer once, and the names their files take.
#pragma once

#include "model/fastener.h"

#include <string>
#include <vector>

struct TCataloguePart {
    TFastener Fastener;
    std::string LengthText; // as the length box lists it; empty for nuts and washers
    // The part's name in a catalogue: "M10B-35", "M10M".
    std::string Stem;
};

// In the table's order, bolts by increasing length.
std::vector<TCataloguePart> CatalogueParts();

// Test helper: real solids, threaded and plain, whose triangle counts end at many places of a
// block, for the passes that work a block of triangles at a time.
#pragma once

#include "mesh/mesh.h"
#include "model/dimension_table.h"
#include "model/fastener.h"
#include "thread/threaded_solid.h"

#include <string>

struct TBlockSolidCase {
    const char* Name;
    float Length;
    TThreadMode Thread;
    int Segments; // round the axis, and per turn of a thread
};

// Odd segment counts give triangle counts that end at other places in a block.
inline constexpr TBlockSolidCase kBlockSolids[] = {
    {"M6B", 10.0f, TThreadMode::Plain, 60},  {"M16I", 150.0f, TThreadMode::Plain, 60},
    {"M10S", 150.0f, TThreadMode::Plain, 7}, {"M16M", 0.0f, TThreadMode::Plain, 60},
    {"M16W", 0.0f, TThreadMode::Plain, 13},  {"M6B", 10.0f, TThreadMode::Iso, 60},
    {"M10B", 35.0f, TThreadMode::Iso, 60},   {"M16B", 150.0f, TThreadMode::Iso, 60},
    {"M16M", 0.0f, TThreadMode::Iso, 17},    {"M8B", 25.0f, TThreadMode::Iso, 121},
};

// The case's record fastener as its solid, threaded or plain.
inline TMesh BuildBlockSolid(const TBlockSolidCase& c)
{
    const TFastener fastener = MakeFastener(*FindFastener(c.Name), c.Length);
    TThreadOptions options;
    options.Mode = c.Thread;
    options.SegmentsPerTurn = c.Segments;
    return BuildThreadedSolid(fastener, ResolveThread(fastener, options), c.Segments);
}

// "M16B L150 iso at 60", for the failures' messages.
inline std::string BlockSolidLabel(const TBlockSolidCase& c)
{
    return std::string(c.Name) + " L" + std::to_string(static_cast<int>(c.Length)) +
           (c.Thread == TThreadMode::Iso ? " iso" : " plain") + " at " + std::to_string(c.Segments);
}

// The ISO parts the solid tests build: every size of each standard, screws at their shortest
// and longest lengths and at one between two standard lengths; and the threaded parts, at the
// shortest and longest lengths with the coarse pitch and every fine pitch the size has.
#pragma once

#include "solid/solid.h"
#include "standard/iso_designation.h"
#include "thread/thread_options.h"

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

struct TIsoSolidCase {
    TIsoPart Part;
    std::string Label; // "ISO4017_M10x35", for test names
};

inline void PrintTo(const TIsoSolidCase& solidCase, std::ostream* out)
{
    *out << solidCase.Label;
}

std::vector<TIsoSolidCase> IsoSolidCases(TIsoStandardId id);
// The cases of these standards, in this order.
std::vector<TIsoSolidCase> IsoSolidCasesOf(std::initializer_list<TIsoStandardId> ids);
// The cases of every standard solid/iso/iso_solids.h builds.
std::vector<TIsoSolidCase> AllIsoSolidCases();
// The cases of the further standards whose parts take a thread: all but ISO 7093's washer.
std::vector<TIsoSolidCase> MoreThreadedIsoSolidCases();

struct TIsoThreadCase {
    TIsoPart Part;
    TPitchRequest Pitch;
    std::string Label; // "ISO4014_M20x80_fine_2"
};

inline void PrintTo(const TIsoThreadCase& threadCase, std::ostream* out)
{
    *out << threadCase.Label;
}

// The screws and nuts of those standards, each size at its shortest and longest length (nuts
// once), with the coarse pitch and each fine pitch its size has; washers have no thread.
std::vector<TIsoThreadCase> IsoThreadCases();

// The ISO thread options of a case, 6g or 6H, at `segmentsPerTurn`.
TThreadOptions IsoThreadOptions(const TIsoThreadCase& threadCase,
                                int segmentsPerTurn = kDefaultSegmentsPerTurn);

// The options of a plain solid of this many segments round the axis.
inline TSolidOptions PlainOptions(int segments)
{
    TSolidOptions options;
    options.Segments = segments;
    return options;
}

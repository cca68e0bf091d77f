// BuildIsoBodies: the closed bodies of any standard part, by its standard's builder; one body
// for every part but the nut with a nylon insert, which has two.
#pragma once

#include "mesh/mesh.h"
#include "solid/solid.h"
#include "standard/iso_designation.h"
#include "thread/thread_options.h"

#include <optional>
#include <vector>

// The part's bodies with options.Segments round the axis. The options' shaft and bore makers
// stand for a thread on the parts with a head or a bore, as they do for BuildSolid; a headless
// part (set screws, threaded rod) takes `thread` itself. Each body is of the genus its kind
// has. Throws ESolidError for a standard whose solid cannot be built, and as the builders do.
std::vector<TMesh> BuildIsoBodies(const TIsoPart& part, const TSolidOptions& options,
                                  const std::optional<TResolvedThread>& thread);

// The number of bodies the part's solid has.
int IsoBodyCount(const TIsoPart& part);
// The density of the material of the part's body `body` (in BuildIsoBodies's order), g/cm³:
// steel, but for ISO 7040's nylon ring.
double IsoBodyDensity(const TIsoPart& part, std::size_t body);

// The part's one solid (a part of several bodies is BuildIsoBodies's), without the headless
// parts' own thread: what the tests and benchmarks of single solids build.
TMesh BuildIsoSolid(const TIsoPart& part, const TSolidOptions& options);

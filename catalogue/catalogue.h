// MakeCatalogue: every part of the catalogue made in one format on several threads, written
// into one directory beside its manifest.
#pragma once

#include "catalogue/catalogue_parts.h"
#include "catalogue/manifest.h"
#include "formats/output_format.h"

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TCatalogueOptions {
    const TOutputFormat* Format = nullptr;
    TCatalogueSelection Parts; // Torvex's own table unless asked otherwise
    TOutputContext Context;
    int Jobs = 1;
    bool Write = true; // false: make every part and its row, write nothing
    std::vector<std::pair<std::string, std::string>> Options; // for the manifest
    // Told after each part, from the thread that made it; calls never overlap.
    std::function<void(std::size_t done, std::size_t total)> Progress;
    // Once it holds true no worker takes a new part, and no manifest is written: a cancelled
    // run leaves the parts made so far and no manifest to speak for the rest.
    const std::atomic<bool>* Cancel = nullptr;
};

struct TCatalogue {
    std::vector<TManifestRow> Rows;    // in catalogue order, the manifest's own rows excluded
    std::size_t FilesWritten = 0;      // the parts' files, the manifest not counted
    std::vector<std::string> Failures; // "<part>: <message>", in catalogue order
    // Why the manifest could not be written ("" when it was, or the run wrote nothing): the
    // folder then holds none.
    std::string ManifestFailure;
    std::size_t Parts = 0; // the parts the run made or tried to
    int Threads = 1;       // the parts were made on this many
    // What the run did other than asked, once each: the sizes that keep their coarse pitch in
    // a run that asks for the fine one, fewer threads than asked.
    std::vector<std::string> Notes;
    bool Cancelled = false; // TCatalogueOptions::Cancel was set: no manifest was written
};

// Where a part's files go in the directory: formats whose bytes name the part (pov, raw) keep
// their names in a folder of the bolt's own ("M10B-35/M10B.POV"); the others take the part's
// name ("M10B-35.stl").
// The file names of the others all end in the format's extension.
std::string CataloguePath(const TCataloguePart& part, const TOutputFormat& format,
                          const std::string& fileName);

// Makes the directory if it is missing, and writes it as TCatalogueFolder says: locked for
// the run (a second run is refused), swept of what ended runs left, its manifest withdrawn
// before the first part and written after the last. A directory that cannot be made, written
// or locked throws platform::EFailure before any part is made; a part that fails is reported
// in Failures and marked in its row, and the others are still written; a manifest that cannot
// be written is ManifestFailure. The parts are made on up to Jobs threads, as many at once as
// the memory they are reckoned to take allows (PartMemory, PlanJobs); one that runs out of
// memory beside others is made again alone, and one that runs out alone fails "Not enough
// memory to build M16I-150 (about 130 MB needed)".
TCatalogue MakeCatalogue(const std::string& directory, const TCatalogueOptions& options);

// The manifest's option that says how the solids stand ("orient", "print"), where they do not
// stand as modelled or an orientation was asked for; nothing for a run that asked none of a
// format whose solids stand as modelled, whose manifests never said it.
std::optional<std::pair<std::string, std::string>>
OrientationOption(const TOutputFormat& format, std::optional<TOrientation> asked);

// The output formats: each turns a fastener into the named files of one output, with their
// bytes; the run writes them. A new format is one file defining its row and one entry in the
// table (formats/output_formats.cpp).
#pragma once

#include "model/fastener.h"
#include "platform/platform.h"
#include "solid/mesh_measures.h"
#include "thread/thread_options.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a format may need besides the fastener, passed in so that no format reads the clock or
// the disk.
struct TOutputContext {
    std::string Date; // the scene header's date text, for formats that need it
    std::vector<std::string> TemplateLines; // the lines of TEX_.INC, for formats that need them
    int Segments = 60;                      // segments round the axis, for solids
    TThreadOptions Thread;                  // the thread of a solid; plain by default
};

struct TOutput {
    std::vector<platform::TOutputFile> Files;
    // What the main window shows of it: the scene text for a scene, empty otherwise.
    std::vector<std::string> Text;
    // The solid's measures, for formats that build one.
    std::optional<TMeshMeasures> Measures;
};

struct TOutputFormat {
    std::string_view Word;        // as the command line names it: "pov", "raw", "stl" ...
    std::string_view Description; // for help texts and save dialogs
    std::string_view Extension;   // of the main file, with its dot: ".POV"
    bool NeedsTemplate;           // reads TEX_.INC through TOutputContext::TemplateLines
    bool NeedsDate;               // reads TOutputContext::Date
    bool KeepsFileNames;          // the bytes name the part: the files keep the part's name
    TOutput (*Make)(const TFastener& fastener, const TOutputContext& context);
};

// Every format, in the order help texts list them.
std::span<const TOutputFormat* const> OutputFormats();
// The format of this word, or nullptr.
const TOutputFormat* FindOutputFormat(std::string_view word);

// ExportFiles: the shown part through the table of output formats, with the view's thread and
// segments, so the file holds the solid on screen.
#include "ui/part_export.h"

#include "formats/output_format.h"
#include "run/template_file.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace {

bool EndsWithIgnoringCase(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The context that makes the table's row build the very solid the view shows.
TOutputContext ContextOf(const TViewPart& part, const TOutputFormat& format,
                         const std::string& programDirectory, const std::string& date)
{
    TOutputContext context;
    context.Date = date;
    context.Segments = part.Segments;
    if (part.Thread) {
        context.Thread.Mode = TThreadMode::Iso;
        context.Thread.SegmentsPerTurn = part.Thread->SegmentsPerTurn;
    }
    if (format.NeedsTemplate)
        context.TemplateLines = ReadTemplateLines(programDirectory);
    return context;
}

} // namespace

const TExportTypeInfo& ExportTypeInfo(TExportType type)
{
    return kExportTypes[static_cast<std::size_t>(type)];
}

std::string WithExportExtension(const std::string& fileName, TExportType type)
{
    const std::string_view extension = ExportTypeInfo(type).Extension;
    if (EndsWithIgnoringCase(fileName, extension))
        return fileName;
    return fileName + std::string(extension);
}

std::vector<platform::TOutputFile> ExportFiles(const TViewPart& part, TExportType type,
                                               const std::string& fileName,
                                               const std::string& programDirectory,
                                               const std::string& date)
{
    const TOutputFormat* format = FindOutputFormat(ExportTypeInfo(type).Format);
    assert(format != nullptr);
    std::vector<platform::TOutputFile> files =
        format->Make(part.Fastener, ContextOf(part, *format, programDirectory, date)).Files;
    // The scene names its include file inside; only the main file takes the chosen name.
    files.front().Name = fileName;
    return files;
}

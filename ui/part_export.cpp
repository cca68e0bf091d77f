// ExportFiles: the shown part through the table of output formats (a solid format writes the
// very part on screen, the scene its fastener); the typed name's type and the suggested name.
#include "ui/part_export.h"

#include "formats/output_format.h"
#include "part/part_names.h"
#include "run/template_file.h"

#include <algorithm>
#include <cassert>
#include <cctype>

namespace {

bool EndsWithIgnoringCase(const std::string& text, std::string_view end)
{
    return text.size() > end.size() &&
           std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The text after the last dot when it reads as an extension: a letter in it and no blank.
std::string_view ExtensionOf(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    const std::string_view after = std::string_view(fileName).substr(dot + 1);
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    if (std::none_of(after.begin(), after.end(), isLetter) ||
        std::any_of(after.begin(), after.end(), isBlank))
        return {};
    return after;
}

std::string ExtensionList()
{
    std::string list;
    for (std::size_t i = 0; i < kExportTypes.size(); ++i) {
        std::string extension(kExportTypes[i].Extension);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
        list += (i == 0 ? "" : i + 1 == kExportTypes.size() ? " or " : ", ") + extension;
    }
    return list;
}

// What the scene's row reads besides the fastener.
TOutputContext ContextOf(const TOutputFormat& format, const std::string& programDirectory,
                         const std::string& date)
{
    TOutputContext context;
    context.Date = date;
    if (format.NeedsTemplate)
        context.TemplateLines = ReadTemplateLines(programDirectory);
    return context;
}

} // namespace

const TExportTypeInfo& ExportTypeInfo(TExportType type)
{
    return kExportTypes[static_cast<std::size_t>(type)];
}

TExportTarget ResolveExportTarget(const std::string& fileName, TExportType chosen)
{
    for (const TExportTypeInfo& info : kExportTypes)
        if (EndsWithIgnoringCase(fileName, info.Extension))
            return {info.Type, fileName};
    const std::string_view extension = ExtensionOf(fileName);
    if (!extension.empty())
        throw EExportNameError("Export writes no ." + std::string(extension) +
                               " files: end the name in " + ExtensionList() +
                               ", or in none for the type chosen");
    return {chosen, fileName + std::string(ExportTypeInfo(chosen).Extension)};
}

std::string SuggestedExportName(const TFastener& fastener, TExportType type)
{
    return PartNumber(fastener) + std::string(ExportTypeInfo(type).Extension);
}

std::vector<platform::TOutputFile> ExportFiles(const TViewPart& part, TExportType type,
                                               const std::string& fileName,
                                               const std::string& programDirectory,
                                               const std::string& date,
                                               TOrientationChoice orientation)
{
    const TOutputFormat* format = FindOutputFormat(ExportTypeInfo(type).Format);
    assert(format != nullptr);
    // A solid format writes the very part on screen, standing as asked; the scene is made from
    // its fastener.
    TOutputContext standing;
    standing.Orientation = OrientationFor(*format, orientation);
    std::vector<platform::TOutputFile> files =
        format->Write
            ? PartOutput(*format, std::make_shared<const TPart>(part), standing).Files
            : format->Make(part.Fastener, ContextOf(*format, programDirectory, date)).Files;
    // The scene names its include file inside; only the main file takes the chosen name.
    files.front().Name = fileName;
    return files;
}

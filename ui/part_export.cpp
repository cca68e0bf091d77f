// ExportFiles: the shown solid through the mesh writers, the scene and RAW through the table
// of output formats.
#include "ui/part_export.h"

#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_stl.h"
#include "formats/output_format.h"
#include "model/version.h"
#include "run/template_file.h"
#include "solid/solid_check.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>

namespace {

bool EndsWithIgnoringCase(const std::string& text, std::string_view end)
{
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// The shortest text that reads back as the length: "40", "12.5".
std::string LengthText(float length)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, length).ptr);
}

TPartInfo PartInfo(const TFastener& fastener)
{
    std::string title = fastener.Name + " " + std::string(TypeInfo(fastener.Type).Words);
    std::string number = fastener.Name;
    if (HasShaft(fastener.Type)) {
        title += ", length " + LengthText(fastener.Dims.Length) + " mm";
        number += "-" + LengthText(fastener.Dims.Length);
    }
    return {fastener.Name, number, title, kApplicationTitle};
}

std::string MeshBytes(const TViewPart& part, TExportType type)
{
    const TFastener& fastener = part.Fastener;
    CheckSolid(part.Mesh, TypeInfo(fastener.Type).Genus, fastener.Name);
    switch (type) {
    case TExportType::Stl:
        return MeshToStl(part.Mesh, fastener.Name);
    case TExportType::ThreeMf:
        return MeshTo3mf(part.Mesh, PartInfo(fastener));
    case TExportType::Obj:
        return MeshToObj(part.Mesh, fastener.Name);
    case TExportType::Glb:
        return MeshToGlb(part.Mesh, fastener.Name);
    default:
        assert(false && "not a mesh type");
        return {};
    }
}

std::vector<platform::TOutputFile> TableFiles(const TViewPart& part, std::string_view word,
                                              const std::string& programDirectory,
                                              const std::string& date)
{
    const TOutputFormat* format = FindOutputFormat(word);
    assert(format != nullptr);
    TOutputContext context;
    context.Date = date;
    if (format->NeedsTemplate)
        context.TemplateLines = ReadTemplateLines(programDirectory);
    return format->Make(part.Fastener, context).Files;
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
    std::vector<platform::TOutputFile> files;
    if (type == TExportType::PovScene)
        files = TableFiles(part, "pov", programDirectory, date);
    else if (type == TExportType::Raw)
        files = TableFiles(part, "raw", programDirectory, date);
    else
        files.push_back({"", MeshBytes(part, type)});
    // The scene names its include file inside; only the main file takes the chosen name.
    files.front().Name = fileName;
    return files;
}

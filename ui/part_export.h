// What the 3-D view's Export... writes: the file types it offers and the files of each.
#pragma once

#include "platform/platform.h"
#include "ui/view_part.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

enum class TExportType { Stl, ThreeMf, Obj, Glb, PovScene, Raw };

struct TExportTypeInfo {
    TExportType Type;
    std::string_view Label;     // as the save dialog lists it
    std::string_view Extension; // of the main file, with its dot
    std::string_view Format;    // the word of its row in the table of output formats
};

// In the order the save dialog lists them. The four mesh files hold the solid the view shows;
// the scene and the RAW file are what Start writes for the part.
inline constexpr std::array<TExportTypeInfo, 6> kExportTypes = {{
    {TExportType::Stl, "STL", ".stl", "stl"},
    {TExportType::ThreeMf, "3MF", ".3mf", "3mf"},
    {TExportType::Obj, "OBJ", ".obj", "obj"},
    {TExportType::Glb, "GLB (binary glTF)", ".glb", "glb"},
    {TExportType::PovScene, "POV-Ray scene", ".POV", "pov"},
    {TExportType::Raw, "RAW triangles", ".RAW", "raw"},
}};

const TExportTypeInfo& ExportTypeInfo(TExportType type);

// The file name with the type's extension added unless it already ends in it (in any letter
// case).
std::string WithExportExtension(const std::string& fileName, TExportType type);

// The files of one export: the main one under fileName (a bare name), any others, as a scene's
// include file, under the names the main file gives them. The solid passes its self-check
// before a mesh file is made. programDirectory holds TEX_.INC for the scene; date is the
// scene header's date text.
std::vector<platform::TOutputFile> ExportFiles(const TViewPart& part, TExportType type,
                                               const std::string& fileName,
                                               const std::string& programDirectory,
                                               const std::string& date);

// What the 3-D view's Export... writes: the file types it offers, the type a typed name asks
// for, the name it suggests, and the files of each.
#pragma once

#include "platform/platform.h"
#include "ui/export_orientation.h"
#include "ui/view_part.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

enum class TExportType { Stl, ThreeMf, Obj, Glb, Step, PovScene, PovMesh2, Raw };

struct TExportTypeInfo {
    TExportType Type;
    std::string_view Label;     // as the save dialog lists it
    std::string_view Extension; // of the main file, with its dot
    std::string_view Format;    // the word of its row in the table of output formats
};

// In the order of TExportType, which the save dialog lists. The mesh files hold the solid the
// view shows, its thread included; the scene and the RAW file are what Start writes for the
// part, with the plain shaft of the original program.
inline constexpr std::array<TExportTypeInfo, 8> kExportTypes = {{
    {TExportType::Stl, "STL", ".stl", "stl"},
    {TExportType::ThreeMf, "3MF", ".3mf", "3mf"},
    {TExportType::Obj, "OBJ", ".obj", "obj"},
    {TExportType::Glb, "GLB (binary glTF)", ".glb", "glb"},
    {TExportType::Step, "STEP for CAD, the exact plain solid", ".step", "step"},
    {TExportType::PovScene, "POV-Ray scene, plain, as Start writes it", ".POV", "pov"},
    {TExportType::PovMesh2, "POV-Ray mesh2 of the solid shown", ".mesh2.inc", "mesh2"},
    {TExportType::Raw, "RAW triangles, as Start writes them", ".RAW", "raw"},
}};

const TExportTypeInfo& ExportTypeInfo(TExportType type);

// A typed name whose extension no type has: the message names the ones there are.
class EExportNameError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What a name typed in the save dialog writes: a name ending in a type's extension (in any
// letter case) writes that type under the name as typed, whatever type the dialog shows; a name
// without an extension takes the chosen type's. A text after the last dot that holds a letter
// and no blank ("part.dxf") is an extension; one of digits only ("M10B-12.5") is not.
// Throws EExportNameError for an extension of no type.
struct TExportTarget {
    TExportType Type;
    std::string FileName;
};
TExportTarget ResolveExportTarget(const std::string& fileName, TExportType chosen);

// The name the save dialog suggests: the stem and the type's extension ("M10I-35.stl").
std::string SuggestedExportName(const TFastener& fastener, TExportType type);

// The files of one export: the main one under fileName (a bare name), any others, as a scene's
// include file, under the names the main file gives them. The solid passes its self-check
// before a mesh file is made. programDirectory holds TEX_.INC for the scene; date is the
// scene header's date text. A mesh format's solid stands as orientation says (unset: as the
// format has it); the other types take no orientation and are written as they always are.
std::vector<platform::TOutputFile> ExportFiles(const TViewPart& part, TExportType type,
                                               const std::string& fileName,
                                               const std::string& programDirectory,
                                               const std::string& date,
                                               TOrientationChoice orientation = std::nullopt);

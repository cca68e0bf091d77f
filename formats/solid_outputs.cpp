// The solid outputs: the fastener's closed solid, with its thread when one is asked for,
// checked before a byte is made, as STL, 3MF, OBJ, GLB and a POV-Ray mesh2 include file.
#include "base/fixed_decimal.h"
#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_pov_mesh2.h"
#include "formats/mesh_to_stl.h"
#include "formats/output_format.h"
#include "model/version.h"
#include "solid/solid.h"
#include "solid/solid_check.h"
#include "thread/thread_options.h"
#include "thread/threaded_solid.h"

namespace {

// "M10B-35" for a bolt, "M10M" for a nut or washer: the part as a catalogue names it.
std::string PartNumber(const TFastener& fastener)
{
    if (!HasShaft(fastener.Type))
        return fastener.Name;
    return fastener.Name + "-" + ShortFixedText(fastener.Dims.Length, 4);
}

std::string Title(const TFastener& fastener)
{
    std::string title = std::string(TypeInfo(fastener.Type).Words) + " " +
                        fastener.Name.substr(0, fastener.Name.size() - 1);
    if (HasShaft(fastener.Type))
        title += " x " + ShortFixedText(fastener.Dims.Length, 4);
    return title;
}

using TMeshFormatter = std::string (*)(const TMesh& mesh, const TFastener& fastener);

// The solid, its thread resolved and the self-check passed, then the one file of the format.
template <TMeshFormatter Formatter>
TOutput MakeSolid(const TFastener& fastener, const TOutputContext& context, std::string_view ext)
{
    const std::optional<TResolvedThread> thread = ResolveThread(fastener, context.Thread);
    const TMesh mesh = BuildThreadedSolid(fastener, thread, context.Segments);
    TOutput output;
    output.Measures = CheckSolid(mesh, TypeInfo(fastener.Type).Genus, fastener.Name);
    output.Files.push_back({fastener.Name + std::string(ext), Formatter(mesh, fastener)});
    if (thread)
        output.Text.push_back(ThreadReport(*thread));
    return output;
}

std::string Stl(const TMesh& mesh, const TFastener& fastener)
{
    return MeshToStl(mesh, PartNumber(fastener));
}

std::string ThreeMf(const TMesh& mesh, const TFastener& fastener)
{
    return MeshTo3mf(mesh,
                     {fastener.Name, PartNumber(fastener), Title(fastener), kApplicationTitle});
}

std::string Obj(const TMesh& mesh, const TFastener& fastener)
{
    return MeshToObj(mesh, PartNumber(fastener));
}

std::string Glb(const TMesh& mesh, const TFastener& fastener)
{
    return MeshToGlb(mesh, PartNumber(fastener));
}

std::string Mesh2(const TMesh& mesh, const TFastener& fastener)
{
    return MeshToPovMesh2(mesh, fastener.Name);
}

TOutput MakeStl(const TFastener& fastener, const TOutputContext& context)
{
    return MakeSolid<Stl>(fastener, context, ".stl");
}

TOutput Make3mf(const TFastener& fastener, const TOutputContext& context)
{
    return MakeSolid<ThreeMf>(fastener, context, ".3mf");
}

TOutput MakeObj(const TFastener& fastener, const TOutputContext& context)
{
    return MakeSolid<Obj>(fastener, context, ".obj");
}

TOutput MakeGlb(const TFastener& fastener, const TOutputContext& context)
{
    return MakeSolid<Glb>(fastener, context, ".glb");
}

TOutput MakeMesh2(const TFastener& fastener, const TOutputContext& context)
{
    return MakeSolid<Mesh2>(fastener, context, ".mesh2.inc");
}

} // namespace

extern const TOutputFormat kStlFormat = {"stl", "binary STL", ".stl", false, false, false, MakeStl};
extern const TOutputFormat k3mfFormat = {"3mf", "3MF package", ".3mf", false,
                                         false, false,         Make3mf};
extern const TOutputFormat kObjFormat = {"obj", "Wavefront OBJ", ".obj", false,
                                         false, false,           MakeObj};
extern const TOutputFormat kGlbFormat = {"glb", "binary glTF", ".glb", false,
                                         false, false,         MakeGlb};
extern const TOutputFormat kMesh2Format = {
    "mesh2", "POV-Ray mesh2 include", ".mesh2.inc", false, false, false, MakeMesh2,
};

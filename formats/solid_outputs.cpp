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

#include <memory>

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
using TMeshWriter = void (*)(const TMesh& mesh, const TFastener& fastener, TByteSink& sink);

// The solid with its thread resolved and the self-check passed; its measures and the thread's
// report go into `output`.
TMesh CheckedSolid(const TFastener& fastener, const TOutputContext& context, TOutput& output)
{
    const std::optional<TResolvedThread> thread = ResolveThread(fastener, context.Thread);
    TMesh mesh = BuildThreadedSolid(fastener, thread, context.Segments);
    output.Measures = CheckSolid(mesh, TypeInfo(fastener.Type).Genus, fastener.Name);
    if (thread)
        output.Text.push_back(ThreadReport(*thread));
    return mesh;
}

// The checked solid as the one file of a format, made whole.
template <TMeshFormatter Formatter>
TOutput MakeSolid(const TFastener& fastener, const TOutputContext& context, std::string_view ext)
{
    TOutput output;
    const TMesh mesh = CheckedSolid(fastener, context, output);
    output.Files.push_back({fastener.Name + std::string(ext), Formatter(mesh, fastener)});
    return output;
}

// The checked solid as the one file of a format made while it is written, a piece at a time:
// a threaded part's file runs to megabytes, which made whole would all be fresh memory.
template <TMeshWriter Writer>
TOutput MakeStreamedSolid(const TFastener& fastener, const TOutputContext& context,
                          std::string_view ext)
{
    TOutput output;
    auto mesh = std::make_shared<const TMesh>(CheckedSolid(fastener, context, output));
    output.Files.push_back({fastener.Name + std::string(ext),
                            {},
                            [mesh, fastener](TByteSink& sink) { Writer(*mesh, fastener, sink); }});
    return output;
}

void Stl(const TMesh& mesh, const TFastener& fastener, TByteSink& sink)
{
    WriteStl(mesh, PartNumber(fastener), sink);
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
    return MakeStreamedSolid<Stl>(fastener, context, ".stl");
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

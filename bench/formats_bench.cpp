// Speed of the solid formats' writers: each format's bytes made from a finished solid, in
// memory and into a file, held against the floor of writing the same bytes to a file with one
// write call, measured in the same run. The plain and the threaded M16 × 150 hexagon bolt.
#include "bench_floor.h"
#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_pov_mesh2.h"
#include "formats/mesh_to_stl.h"
#include "model/dimension_table.h"
#include "platform/platform.h"
#include "thread/threaded_solid.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

namespace {

struct TBenchSolid {
    const char* Label;
    TThreadMode Thread;
};
constexpr TBenchSolid kSolids[] = {{"M16B-150", TThreadMode::Plain},
                                   {"M16B-150-iso", TThreadMode::Iso}};

struct TBenchFormat {
    const char* Word;
    const char* Extension;
    std::function<std::string(const TMesh& mesh)> Write;
};

const TBenchFormat kFormats[] = {
    {"stl", ".stl", [](const TMesh& mesh) { return MeshToStl(mesh, "M16B-150"); }},
    {"3mf", ".3mf",
     [](const TMesh& mesh) {
         return MeshTo3mf(mesh,
                          {"M16B", "M16B-150", "bolt with hexagon head M16 x 150", "Torvex 1.5"});
     }},
    {"obj", ".obj", [](const TMesh& mesh) { return MeshToObj(mesh, "M16B-150"); }},
    {"glb", ".glb", [](const TMesh& mesh) { return MeshToGlb(mesh, "M16B-150"); }},
    {"mesh2", ".mesh2.inc", [](const TMesh& mesh) { return MeshToPovMesh2(mesh, "M16B"); }},
};

TMesh Solid(const TBenchSolid& solid)
{
    const TFastener fastener = MakeFastener(*FindFastener("M16B"), 150.0f);
    TThreadOptions options;
    options.Mode = solid.Thread;
    return BuildThreadedSolid(fastener, ResolveThread(fastener, options), kDefaultSolidSegments);
}

// The floor, the bytes' size and the triangles beside the ratio the loop sets.
void MeasureWriter(benchmark::State& state, const TBenchSolid& solid, const TBenchFormat& format,
                   bool toFile)
{
    const TMesh mesh = Solid(solid);
    const std::string bytes = format.Write(mesh);
    const std::string path = WorkDirectory() + solid.Label + format.Extension;
    const double floor = FloorSeconds([&] { WriteInOneCall(path, bytes); });
    if (toFile)
        TimeAgainstFloor(state, "write", floor,
                         [&] { platform::WriteFileBytes(path, format.Write(mesh)); });
    else
        TimeAgainstFloor(state, "write", floor, [&] {
            const std::string made = format.Write(mesh);
            benchmark::DoNotOptimize(made.data());
        });
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["triangles"] = static_cast<double>(mesh.Triangles.size());
    state.counters["floor_ms"] = 1000.0 * floor;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const TBenchSolid& solid : kSolids) {
        for (const TBenchFormat& format : kFormats) {
            const std::string name = std::string(format.Word) + "/" + solid.Label;
            benchmark::RegisterBenchmark(
                ("WriterToMemory/" + name).c_str(),
                [&](benchmark::State& state) { MeasureWriter(state, solid, format, false); })
                ->UseRealTime();
            benchmark::RegisterBenchmark(
                ("WriterToFile/" + name).c_str(),
                [&](benchmark::State& state) { MeasureWriter(state, solid, format, true); })
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveWorkDirectory();
    return 0;
}

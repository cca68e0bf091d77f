// Speed of the mesh file writers on the solid of a 60-segment bolt, each against the floor of
// copying as many bytes as it writes into a fresh string, measured in the same run.
#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_pov_mesh2.h"
#include "formats/mesh_to_stl.h"
#include "model/fastener.h"
#include "model/version.h"
#include "solid/solid.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <string>

namespace {

// The socket bolt M10I, 35 mm, at the default 60 segments: 3096 triangles.
const TMesh& BoltSolid()
{
    static const TMesh mesh = BuildSolid(MakeFastener(*FindFastener("M10I"), 35.0f));
    return mesh;
}

struct TBenchFormat {
    const char* Name;
    std::function<std::string(const TMesh&)> Write;
};

const TBenchFormat kFormats[] = {
    {"stl", [](const TMesh& m) { return MeshToStl(m, "M10I"); }},
    {"obj", [](const TMesh& m) { return MeshToObj(m, "M10I"); }},
    {"glb", [](const TMesh& m) { return MeshToGlb(m, "M10I"); }},
    {"3mf",
     [](const TMesh& m) {
         return MeshTo3mf(m,
                          {"M10I", "M10I-35", "M10I socket bolt, length 35 mm", kApplicationTitle});
     }},
    {"pov_mesh2", [](const TMesh& m) { return MeshToPovMesh2(m, "M10I"); }},
};

// One copy of the bytes into a new string: allocation and memcpy, as a writer at its fastest.
std::string CopiedBytes(const std::string& bytes)
{
    return std::string(bytes.data(), bytes.size());
}

// Seconds per copy of these bytes, taken before each writer's run so the ratio compares like
// with like on the same machine at the same moment.
double FloorSeconds(const std::string& bytes)
{
    constexpr int kRounds = 2000;
    for (int i = 0; i < 200; ++i)
        benchmark::DoNotOptimize(CopiedBytes(bytes).data());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i)
        benchmark::DoNotOptimize(CopiedBytes(bytes).data());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRounds;
}

void WriteFormat(benchmark::State& state, const TBenchFormat& format)
{
    const TMesh& mesh = BoltSolid();
    const std::string sample = format.Write(mesh);
    const double floor = FloorSeconds(sample);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(format.Write(mesh).data());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.size()));
    state.counters["triangles"] = static_cast<double>(mesh.Triangles.size());
    state.counters["bytes"] = static_cast<double>(sample.size());
    state.counters["floor_us"] = floor * 1e6;
    state.counters["x_floor"] = spent.count() / state.iterations() / floor;
}

void CopyFloor(benchmark::State& state, const TBenchFormat& format)
{
    const std::string sample = format.Write(BoltSolid());
    for (auto _ : state)
        benchmark::DoNotOptimize(CopiedBytes(sample).data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sample.size()));
    state.counters["bytes"] = static_cast<double>(sample.size());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const TBenchFormat& format : kFormats) {
        const std::string name = format.Name;
        benchmark::RegisterBenchmark(("Write/" + name).c_str(), WriteFormat, format)->UseRealTime();
        benchmark::RegisterBenchmark(("CopyFloor/" + name).c_str(), CopyFloor, format)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

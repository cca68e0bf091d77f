// Speed of the threaded solids: the M16 × 150 hexagon bolt and the M16 nut with their ISO
// threads at 60 segments per turn, built and self-checked, against the floor of one pass over
// the finished mesh (its volume), measured in the same run.
#include "bench_floor.h"
#include "model/dimension_table.h"
#include "solid/mesh_measures.h"
#include "solid/solid_check.h"
#include "thread/threaded_solid.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <string>

namespace {

struct TBenchFastener {
    const char* Name;
    float Length;
};
constexpr TBenchFastener kFasteners[] = {{"M16B", 150.0f}, {"M16M", 0.0f}};

void BuildAndCheck(benchmark::State& state, TBenchFastener bench)
{
    const TFastener fastener = MakeFastener(*FindFastener(bench.Name), bench.Length);
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    const std::optional<TResolvedThread> thread = ResolveThread(fastener, options);
    const int genus = TypeInfo(fastener.Type).Genus;
    const TMesh mesh = BuildThreadedSolid(fastener, thread, kDefaultSolidSegments);
    const double floor = FloorSeconds([&] { benchmark::DoNotOptimize(SignedVolume(mesh)); });
    TimeAgainstFloor(state, "volume", floor, [&] {
        const TMesh built = BuildThreadedSolid(fastener, thread, kDefaultSolidSegments);
        benchmark::DoNotOptimize(CheckSolid(built, genus, fastener.Name));
    });
    state.counters["triangles"] = static_cast<double>(mesh.Triangles.size());
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const TBenchFastener& fastener : kFasteners)
        benchmark::RegisterBenchmark(
            ("ThreadedBuildAndCheck/" + std::string(fastener.Name)).c_str(), BuildAndCheck,
            fastener);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

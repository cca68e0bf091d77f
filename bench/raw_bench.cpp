// Speed of the outputs: every type's RAW file into memory and into a file, every type's scene
// scene output (scene and include text, in memory), and as the floor the same bytes written to a
// file with one write call.
#include "bench_floor.h"
#include "formats/output_format.h"
#include "mesh/raw_text.h"
#include "model/fastener.h"
#include "platform/platform.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Seconds per write of these bytes with one write call, measured before each benchmark so the
// ratio compares like with like on the same file system.
double WriteFloorSeconds(const std::string& bytes)
{
    const std::string path = WorkDirectory() + "floor.bin";
    return FloorSeconds([&] { WriteInOneCall(path, bytes); });
}

TFastener Selected(const TBenchFastener& fastener)
{
    return MakeFastener(*FindFastener(fastener.Name), fastener.Length);
}

std::string RawBytes(const TBenchFastener& fastener)
{
    return mesh::RawText(Selected(fastener));
}

// The scene file's bytes as the scene output makes them, in memory.
std::string SceneBytes(const TBenchFastener& fastener, const TOutputContext& context)
{
    return FindOutputFormat("pov")->Make(Selected(fastener), context).Files.front().Bytes;
}

TOutputContext SceneContext()
{
    TOutputContext context;
    context.Date = "22.12.2026";
    context.TemplateLines = platform::ReadLinesFile(platform::ProgramDirectory() + "TEX_.INC");
    return context;
}

// Runs body once per iteration and reports bytes per second and the time per iteration as a
// multiple of the floor's, both on the wall clock: for a file most of the time is the kernel's.
template <typename Body> void Measure(benchmark::State& state, const std::string& bytes, Body body)
{
    const double floor = WriteFloorSeconds(bytes);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        body();
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["x_floor"] = spent.count() / state.iterations() / floor;
}

void RawToMemory(benchmark::State& state, TBenchFastener fastener)
{
    const TFastener selected = Selected(fastener);
    Measure(state, RawBytes(fastener), [&] {
        std::string bytes = mesh::RawText(selected);
        benchmark::DoNotOptimize(bytes.data());
    });
}

void RawToFile(benchmark::State& state, TBenchFastener fastener)
{
    const TFastener selected = Selected(fastener);
    const TOutputFormat& raw = *FindOutputFormat("raw");
    const TOutputContext context;
    Measure(state, RawBytes(fastener), [&] {
        platform::WriteOutputFiles(WorkDirectory(), raw.Make(selected, context).Files);
    });
}

void SceneText(benchmark::State& state, TBenchFastener fastener)
{
    const TFastener selected = Selected(fastener);
    const TOutputFormat& pov = *FindOutputFormat("pov");
    const TOutputContext context = SceneContext();
    Measure(state, SceneBytes(fastener, context), [&] {
        TOutput output = pov.Make(selected, context);
        benchmark::DoNotOptimize(output.Files.data());
    });
}

void FloorWrite(benchmark::State& state, TBenchFastener fastener)
{
    const std::string bytes = RawBytes(fastener);
    const std::string path = WorkDirectory() + fastener.Name + ".bin";
    Measure(state, bytes, [&] { WriteInOneCall(path, bytes); });
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const TBenchFastener& fastener : kFasteners) {
        const std::string name = fastener.Name;
        benchmark::RegisterBenchmark(("RawToMemory/" + name).c_str(), RawToMemory, fastener)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("RawToFile/" + name).c_str(), RawToFile, fastener)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("SceneText/" + name).c_str(), SceneText, fastener)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("FloorWrite/" + name).c_str(), FloorWrite, fastener)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveWorkDirectory();
    return 0;
}

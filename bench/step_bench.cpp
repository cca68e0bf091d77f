// Speed of the STEP writer against writing its bytes: each type of the table at a few sizes, each
// standard step/ draws exactly at its smallest and largest part, and a threaded bolt's mesh as a
// faceted solid. Every round makes the file as torvex-cli makes it (the B-rep built and checked,
// its text put straight into the file, through a temporary file beside the target renamed into
// place) and, by turns with it, its floors: the same bytes written the same way, and in one
// write call; the ratios are the medians of the rounds' ratios.
#include "base/hashing_sink.h"
#include "bench_floor.h"
#include "formats/output_format.h"
#include "model/dimension_table.h"
#include "model/fastener_size.h"
#include "platform/platform.h"
#include "platform/short_run.h"
#include "standard/iso_standards.h"
#include "step/iso_step_file.h"
#include "step/step_file.h"
#include "thread/threaded_solid.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TBenchStep {
    std::string Label;
    std::function<void(TByteSink& sink)> Write;
    // The whole output as torvex-cli makes it of the request: the part's mesh solid too, which
    // the catalogue's manifest measures; unset for the faceted solid, which is that mesh.
    std::function<TOutput()> MakeOutput;
};

const TOutputFormat& StepFormat()
{
    return *FindOutputFormat("step");
}

TBenchStep TableStep(const TFastener& fastener)
{
    const TPartRequest request = PartRequestOf(fastener, {});
    const std::string length = std::to_string(static_cast<int>(fastener.Dims.Length));
    return {"exact/" + fastener.Name + (fastener.Dims.Length > 0.0f ? "-" + length : ""),
            [fastener](TByteSink& sink) {
                WriteExactStep(fastener, {fastener.Name, "", "part.step"}, sink);
            },
            [request] { return MakeOutput(StepFormat(), request, {}); }};
}

// Each type at M6, M10 and its largest size, a bolt at the longest length its size offers.
void AddTableSteps(std::vector<TBenchStep>& steps)
{
    for (const TFastenerTypeInfo& type : kFastenerTypes) {
        std::vector<const TFastenerSize*> sizes;
        for (const TFastenerSize& size : kFastenerSizes)
            if (HasType(size, type.Type))
                sizes.push_back(&size);
        std::vector<const TFastenerSize*> chosen = {sizes.front(), FindSize(10), sizes.back()};
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        for (const TFastenerSize* size : chosen) {
            const std::string name = std::string(size->Text) + type.Letter;
            const float length = type.HasShaft ? std::stof(LengthTexts(*size).back()) : 0.0f;
            steps.push_back(TableStep(MakeFastener(*FindFastener(name), length)));
        }
    }
}

// Each standard drawn exactly, at its smallest size and shortest length and at its largest
// size and longest length.
void AddIsoSteps(std::vector<TBenchStep>& steps)
{
    for (const TIsoStandard& standard : IsoStandards()) {
        for (const int size : {standard.Sizes.front(), standard.Sizes.back()}) {
            std::optional<double> length;
            if (standard.Lengths != nullptr) {
                const std::vector<double> lengths = StandardLengths(standard, size);
                length = size == standard.Sizes.front() ? lengths.front() : lengths.back();
            }
            const TIsoPart part = MakeIsoPart(standard, size, length);
            if (!HasExactIsoStep(part))
                break;
            const TPartRequest request = StandardPartRequest(part, {}, kDefaultSolidSegments);
            steps.push_back(
                {"exact/" + IsoFileStem(part),
                 [part](TByteSink& sink) {
                     WriteExactIsoStep(part, {IsoFileStem(part), "", "part.step"}, sink);
                 },
                 [request] { return MakeOutput(StepFormat(), request, {}); }});
        }
    }
}

std::vector<TBenchStep> BenchSteps()
{
    std::vector<TBenchStep> steps;
    AddTableSteps(steps);
    AddIsoSteps(steps);
    // The M16 bolt of 150 mm with its ISO thread at 60 segments a turn: 37,226 triangles.
    const TFastener bolt = MakeFastener(*FindFastener("M16B"), 150.0f);
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    const TCheckedSolid solid = CheckSolid(
        BuildThreadedSolid(bolt, ResolveThread(bolt, options), kDefaultSolidSegments), 0, "M16B");
    steps.push_back({"faceted/M16B-150-iso",
                     [solid](TByteSink& sink) {
                         WriteFacetedStep(solid, {"M16B", "M16x2-6g", "part.step"}, sink);
                     },
                     {}});
    return steps;
}

std::string StepBytes(const TBenchStep& step)
{
    TStringSink sink;
    step.Write(sink);
    return sink.Take();
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// Each round runs every body once, in an order turned by one from the round before, so that a
// busy spell of the machine falls on all alike. Returns each body's round times.
std::vector<std::vector<double>> TimeByTurns(benchmark::State& state,
                                             const std::vector<std::function<void()>>& bodies)
{
    using TClock = std::chrono::steady_clock;
    std::vector<std::vector<double>> times(bodies.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < bodies.size(); ++k) {
            const std::size_t b = (first + k) % bodies.size();
            const TClock::time_point start = TClock::now();
            bodies[b]();
            times[b].push_back(std::chrono::duration<double>(TClock::now() - start).count());
        }
        first = (first + 1) % bodies.size();
    }
    return times;
}

// The median over the rounds of one body's time over another's.
double MedianRatio(const std::vector<double>& times, const std::vector<double>& floor)
{
    std::vector<double> ratios;
    for (std::size_t i = 0; i < times.size(); ++i)
        ratios.push_back(times[i] / floor[i]);
    return Median(ratios);
}

// The STEP file made from the part's dimensions, against writing its bytes: "x_replace" the
// same bytes replacing the file as the program replaces it, "x_write" one write call; "make_ms"
// the making into nowhere.
void StepFile(benchmark::State& state, const TBenchStep& step)
{
    const std::string sample = StepBytes(step);
    const std::string name = "part.step";
    const std::string path = WorkDirectory() + name;
    const std::vector<platform::TOutputFile> made = {{name, {}, step.Write}};
    const std::vector<platform::TOutputFile> same = {{name, sample}};
    const auto times =
        TimeByTurns(state, {[&] { WriteInOneCall(path, sample); },
                            [&] { platform::WriteOutputFiles(WorkDirectory(), same); },
                            [&] {
                                TNullSink nowhere;
                                step.Write(nowhere);
                            },
                            [&] { platform::WriteOutputFiles(WorkDirectory(), made); }});
    state.counters["bytes"] = static_cast<double>(sample.size());
    state.counters["write_us"] = 1e6 * Median(times[0]);
    state.counters["replace_us"] = 1e6 * Median(times[1]);
    state.counters["make_us"] = 1e6 * Median(times[2]);
    state.counters["us"] = 1e6 * Median(times[3]);
    state.counters["x_replace"] = MedianRatio(times[3], times[1]);
    state.counters["x_write"] = MedianRatio(times[3], times[0]);
}

// The whole output as torvex-cli makes it of the request (the part's mesh solid, built and
// checked, and the STEP file) against the same bytes replacing the file.
void StepOutput(benchmark::State& state, const TBenchStep& step)
{
    const TOutput sample = step.MakeOutput();
    const std::vector<platform::TOutputFile> same = {
        {sample.Files.front().Name, platform::WholeBytes(sample.Files.front())}};
    const auto times = TimeByTurns(
        state, {[&] { platform::WriteOutputFiles(WorkDirectory(), same); },
                [&] { platform::WriteOutputFiles(WorkDirectory(), step.MakeOutput().Files); }});
    state.counters["bytes"] = static_cast<double>(same.front().Bytes.size());
    state.counters["replace_us"] = 1e6 * Median(times[0]);
    state.counters["us"] = 1e6 * Median(times[1]);
    state.counters["x_replace"] = MedianRatio(times[1], times[0]);
}

} // namespace

int main(int argc, char** argv)
{
    // The memory settings of torvex-cli's catalogue, which makes part after part as these loops
    // do.
    platform::UseMemoryForAShortRun(platform::TRunMemory::PartAfterPart);
    benchmark::Initialize(&argc, argv);
    static const std::vector<TBenchStep> steps = BenchSteps();
    for (const TBenchStep& step : steps) {
        benchmark::RegisterBenchmark(("StepFile/" + step.Label).c_str(),
                                     [&step](benchmark::State& state) { StepFile(state, step); })
            ->UseRealTime();
        if (step.MakeOutput)
            benchmark::RegisterBenchmark(
                ("StepOutput/" + step.Label).c_str(),
                [&step](benchmark::State& state) { StepOutput(state, step); })
                ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    RemoveWorkDirectory();
    return 0;
}

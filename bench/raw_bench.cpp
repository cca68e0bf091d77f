// Speed of the outputs: every type's RAW file into memory and into a file, every type's scene
// text, and as the floor the same bytes written to a file with one write call.
#include "model/bolt_obj.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// One fastener of each type, each at its size's longest offered length: the most digits.
struct TBenchFastener {
    const char* Name;
    float Length;
};
constexpr TBenchFastener kFasteners[] = {
    {"M16B", 150.0f}, {"M16I", 150.0f}, {"M16M", 0.0f}, {"M16W", 0.0f}, {"M10S", 150.0f}};

std::string& WorkDirectory()
{
    static std::string path = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/torvex-bench.XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        return pattern + "/";
    }();
    return path;
}

void WriteInOneCall(const std::string& path, const std::string& bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write " + path);
    ::close(fd);
}

// Seconds per write of these bytes with one write call, measured before each benchmark so the
// ratio compares like with like on the same file system.
double FloorSeconds(const std::string& bytes)
{
    const std::string path = WorkDirectory() + "floor.bin";
    constexpr int kRounds = 500;
    for (int i = 0; i < 50; ++i)
        WriteInOneCall(path, bytes);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i)
        WriteInOneCall(path, bytes);
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kRounds;
}

TBoltObj Selected(const TBenchFastener& fastener, bool rawOutput)
{
    TBoltObj bolt;
    bolt.ProgramDirectory = WorkDirectory();
    bolt.Today = [] { return std::string("22.12.2026"); };
    bolt.SelectFastener(fastener.Name, fastener.Length, rawOutput);
    return bolt;
}

std::string RawBytes(const TBenchFastener& fastener)
{
    TBoltObj bolt = Selected(fastener, true);
    std::string bytes;
    bolt.WriteRawTo(bytes);
    return bytes;
}

// The scene text as the scene file holds it, without the saving: header and parts.
void WriteSceneText(TBoltObj& bolt)
{
    bolt.Clear();
    bolt.WriteHeader();
    switch (bolt.TypeLetter) {
    case 'W':
        bolt.WriteWasher();
        break;
    case 'M':
        bolt.WriteHeads();
        break;
    default:
        bolt.WriteHeads();
        bolt.WriteShaft();
        break;
    }
}

std::string SceneBytes(const TBenchFastener& fastener)
{
    TBoltObj bolt = Selected(fastener, false);
    WriteSceneText(bolt);
    std::string bytes;
    for (const auto& line : bolt.Lines())
        bytes += line + "\r\n";
    return bytes;
}

// Runs body once per iteration and reports bytes per second and the time per iteration as a
// multiple of the floor's, both on the wall clock: for a file most of the time is the kernel's.
template <typename Body> void Measure(benchmark::State& state, const std::string& bytes, Body body)
{
    const double floor = FloorSeconds(bytes);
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
    TBoltObj bolt = Selected(fastener, true);
    std::string bytes;
    Measure(state, RawBytes(fastener), [&] {
        bytes.clear();
        bolt.WriteRawTo(bytes);
        benchmark::DoNotOptimize(bytes.data());
    });
}

void RawToFile(benchmark::State& state, TBenchFastener fastener)
{
    std::filesystem::current_path(WorkDirectory());
    TBoltObj bolt = Selected(fastener, true);
    Measure(state, RawBytes(fastener), [&] { bolt.WriteRaw(); });
}

void SceneText(benchmark::State& state, TBenchFastener fastener)
{
    TBoltObj bolt = Selected(fastener, false);
    Measure(state, SceneBytes(fastener), [&] {
        WriteSceneText(bolt);
        benchmark::DoNotOptimize(bolt.Count());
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
    std::error_code ignored;
    std::filesystem::current_path("/", ignored);
    std::filesystem::remove_all(WorkDirectory(), ignored);
    return 0;
}

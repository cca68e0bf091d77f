// What the benchmarks share: floors measured in the same run as the work held against them,
// the ratio of the two as a counter, and a scratch directory for the files they write.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

// Seconds per round of `body`, after three untimed rounds that warm the caches and the file,
// run for at least a tenth of a second and ten rounds, so that a short floor is not lost in
// the clock's resolution.
template <typename Body> double FloorSeconds(Body body)
{
    for (int warm = 0; warm < 3; ++warm)
        body();
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    std::chrono::duration<double> spent{};
    int rounds = 0;
    do {
        body();
        ++rounds;
        spent = TClock::now() - start;
    } while (rounds < 10 || spent.count() < 0.1);
    return spent.count() / rounds;
}

// Times the benchmark's loop over `body` on the wall clock and sets the counters "ms" (per
// round) and "x_<floorName>" (per round over `floor` seconds).
template <typename Body>
void TimeAgainstFloor(benchmark::State& state, const std::string& floorName, double floor,
                      Body body)
{
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    for (auto _ : state)
        body();
    const std::chrono::duration<double> spent = TClock::now() - start;
    const double perRound = spent.count() / static_cast<double>(state.iterations());
    state.counters["ms"] = 1000.0 * perRound;
    state.counters["x_" + floorName] = perRound / floor;
}

// A directory of the benchmark's own under TMPDIR (or /tmp), ending in "/"; made on first use,
// removed by RemoveWorkDirectory.
const std::string& WorkDirectory();
void RemoveWorkDirectory();

// The floor of every file benchmark: the bytes written to the path with one write call.
void WriteInOneCall(const std::string& path, const std::string& bytes);

// One fastener of each type, each at its size's longest offered length: the most digits and
// the most triangles.
struct TBenchFastener {
    const char* Name;
    float Length;
};
inline constexpr TBenchFastener kFasteners[] = {
    {"M16B", 150.0f}, {"M16I", 150.0f}, {"M16M", 0.0f}, {"M16W", 0.0f}, {"M10S", 150.0f}};

// Speed of the solid formats' writers: each format's bytes made from a finished solid, in
// memory and into a file, held against the floor of writing the same bytes to a file with one
// write call, measured in the same run; the 3MF writer also against deflating its model text
// with zlib at the level it uses, which any ZIP of that text must do. The plain and the
// threaded M16 × 150 hexagon bolt.
#include "bench_floor.h"
#include "formats/mesh_to_3mf.h"
#include "formats/mesh_to_glb.h"
#include "formats/mesh_to_obj.h"
#include "formats/mesh_to_pov_mesh2.h"
#include "formats/mesh_to_stl.h"
#include "formats/three_mf_model.h"
#include "model/dimension_table.h"
#include "platform/platform.h"
#include "thread/threaded_solid.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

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

const TPartInfo kPart = {"M16B", "M16B-150", "bolt with hexagon head M16 x 150", "Torvex 1.5"};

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

// Raw deflate of the text at zlib's fastest level, as the 3MF package deflates it, and its CRC-32.
void DeflateWithCrc(const std::string& text, std::vector<unsigned char>& out)
{
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    out.resize(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw std::runtime_error("deflate failed");
    benchmark::DoNotOptimize(
        crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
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
    if (std::string(format.Word) == "3mf") {
        const std::string model = ThreeMfModelXml(mesh, kPart);
        std::vector<unsigned char> deflated;
        const double deflate = FloorSeconds([&] { DeflateWithCrc(model, deflated); });
        state.counters["x_deflate"] = state.counters["ms"] / (1000.0 * deflate);
    }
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

// The washer: one closed rectangular profile turned once about the axis.
#include "mesh/mesh_writer.h"

#include <array>
#include <numbers>

namespace mesh {

void WriteWasherMesh(TTriangleSink& sink, const TFastener& fastener, int segments)
{
    // For a washer Diameter is the hole, HeadDiameter the outside and HeadHeight the thickness.
    const float outer = static_cast<float>(0.5 * fastener.Dims.HeadDiameter);
    const float hole = static_cast<float>(0.5 * fastener.Dims.Diameter);
    const float top = fastener.Dims.HeadHeight;
    // Top face inwards, hole wall down, bottom face outwards, rim up: closed, material on the
    // left of the way round.
    const std::array<TProfilePoint, 5> profile = {
        {{outer, top}, {hole, top}, {hole, 0.0f}, {outer, 0.0f}, {outer, top}}};
    Revolve(sink, 2.0 * std::numbers::pi, 0.0, segments, "010", profile);
}

} // namespace mesh

// The shafts: a plain cylinder of the nominal diameter with a 45-degree chamfer at the tip; the
// hexagon bolt's also runs on under its head and up a low collar.
#include "mesh/mesh_writer.h"

#include <array>
#include <numbers>

namespace mesh {

namespace {

// From the tip upwards: the tip chamfer from the core radius out to the nominal radius, then
// the cylinder up to the bearing face.
std::array<TProfilePoint, 3> ShaftProfile(const TFastenerRecord& dims)
{
    const float tipRadius = static_cast<float>(0.5 * dims.CoreDiameter);
    const float radius = static_cast<float>(0.5 * dims.Diameter);
    const float chamferTop = static_cast<float>(-dims.Length + TipHeight(dims));
    return {{{tipRadius, -dims.Length}, {radius, chamferTop}, {radius, 0.0f}}};
}

} // namespace

void WriteHexBoltShaft(TTriangleSink& sink, const TFastener& fastener, int segments)
{
    const auto shaft = ShaftProfile(fastener.Dims);
    const float flatsRadius = static_cast<float>(0.5 * fastener.Dims.KeyWidth);
    // On from the shaft: the underside of the head out to the flats, then the collar the
    // hexagon body stands on.
    const std::array<TProfilePoint, 5> profile = {
        {shaft[0], shaft[1], shaft[2], {flatsRadius, 0.0f}, {flatsRadius, fastener.Dims.EdgeSize}}};
    Revolve(sink, 2.0 * std::numbers::pi, 0.0, segments, "110", profile);
}

void WriteShaftMesh(TTriangleSink& sink, const TFastener& fastener, int segments)
{
    // The top is left open: the socket and slotted heads close it along the shank circle.
    Revolve(sink, 2.0 * std::numbers::pi, 0.0, segments, "110", ShaftProfile(fastener.Dims));
}

} // namespace mesh

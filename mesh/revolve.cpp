// Revolve: a surface of revolution written segment by segment from a profile of up to
// kMaxProfilePoints points.
#include "mesh/mesh_helpers.h"
#include "mesh/mesh_writer.h"

#include <array>
#include <cassert>
#include <cmath>

namespace mesh {

namespace {

using TRing = std::array<TPoint3, kMaxProfilePoints>;

void FillRing(TRing& ring, double angle, std::span<const TProfilePoint> profile)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (std::size_t i = 0; i < profile.size(); ++i)
        ring[i] = {static_cast<float>(c * profile[i].R), static_cast<float>(s * profile[i].R),
                   profile[i].Z};
}

} // namespace

void Revolve(TTriangleSink& sink, double sweep, double start, int segments, std::string_view flags,
             std::span<const TProfilePoint> profile)
{
    // Every profile is built by the part writers: a wrong size is a fault of theirs.
    assert(!profile.empty() && profile.size() <= kMaxProfilePoints);
    const bool startCap = FlagOn(flags, 0);
    const bool sideBands = FlagOn(flags, 1);
    const double step = sweep / segments;
    const TPoint3 centre = {0.0f, 0.0f, profile[0].Z};

    TRing previous;
    TRing current;
    FillRing(previous, start, profile);
    for (int j = 1; j <= segments; ++j) {
        // From j each time, so the last ring is not the first one copied: with a full turn its
        // Y values are tiny negative numbers, written -0.0000.
        FillRing(current, start + j * step, profile);
        if (startCap)
            WriteTriangle(sink, centre, current[0], previous[0]);
        if (sideBands) {
            for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
                WriteTriangle(sink, current[i], current[i + 1], previous[i]);
                WriteTriangle(sink, previous[i], current[i + 1], previous[i + 1]);
            }
        }
        previous = current;
    }
}

} // namespace mesh

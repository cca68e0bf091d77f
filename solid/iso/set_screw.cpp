// ISO 4026 to ISO 4029's set screws: the socket in the upper end at z = 0, chamfered at 45°
// down to the tip radius, the thread, and the point at z = -l.
#include "solid/iso/more_solid_parts.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"
#include "solid/solid_error.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// Builds a set screw as one closed mesh from a swept hexagon socket, a threaded run, a flat
// annulus joining the two at z = 0, and a closing surface at the point. All of it goes into one
// builder, and the later steps join the rings of point indices that the socket and the run return,
// so those two must be built first. The length is checked before any point is added.
std::string NumberText(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

// Takes the full angle of the cone: 90° gives a slope of 1, the same as the top's 45° chamfer.
double HalfAngleTangent(double degrees)
{
    return std::tan(0.5 * degrees * std::numbers::pi / 180.0);
}

// The point's end: where the thread's chamfer or cone begins, and the cone's slope.
TRunEnd PointEnd(TSetScrewPoint point, const TSetScrewPointLayout& layout, double length)
{
    const double slope = HalfAngleTangent(layout.PointDegrees);
    const double radius = 0.5 * layout.EndDiameter;
    // A dog's thread stops DogLength above the tip: length 10 and dog 3 end it at z = -7, leaving
    // the cylinder below to BuildIsoSetScrew.
    if (point == TSetScrewPoint::Dog)
        return {layout.DogLength - length, radius, slope};
    return {-length, radius, slope};
}

} // namespace

TMesh BuildIsoSetScrew(const TIsoPart& part, int segments, const TRunMaker& run)
{
    RequireIsoSolid(part,
                    {TIsoStandardId::Iso4026, TIsoStandardId::Iso4027, TIsoStandardId::Iso4028,
                     TIsoStandardId::Iso4029},
                    "the set screw", segments);
    // The result is dereferenced unchecked, so a standard added to the list above needs a point
    // here too.
    const TSetScrewPoint point = *SetScrewPointOf(part.Standard->Id);
    const TSetScrewRow& row = *FindSetScrewRow(part.Size);
    const double length = part.Length.value_or(0.0);
    const TSetScrewPointLayout layout = SetScrewPointLayout(row, point, length);
    // Written as a negated >= so that a NaN length is refused as well; the 1e-9 lets a length
    // equal to the shortest pass despite rounding.
    if (!(length >= layout.ShortestLength() - 1e-9))
        throw ESolidError(IsoFileStem(part), "no solid exists for length " + NumberText(length) +
                                                 "; its socket and point take " +
                                                 NumberText(ShortestSetScrew(row, point)) +
                                                 " mm at the shortest");

    TMeshBuilder builder;
    const TSweptShape socket = HexSocketShape(row.SocketWidth, 0.0, layout.SocketDepth, segments);
    const TSweptEdges socketEdges = SweepProfiles(builder, socket);
    const TRunEnd top{0.0, RunTipRadius(part, run), 1.0};
    const TRunRings rings = BuildRun(builder, part, segments, run, PointEnd(point, layout, length),
                                     {top.Z, top.Radius, top.Slope});
    // The socket's angles follow its own shape and the run's ring is evenly spaced, so the two
    // cannot be joined index by index.
    ZipRings(builder, socketEdges.First, socket.Angles, rings.Top,
             UniformAngles(static_cast<int>(rings.Top.size())), true);

    const int ringPoints = static_cast<int>(rings.Bottom.size());
    switch (point) {
    case TSetScrewPoint::Flat:
    case TSetScrewPoint::Cone:
        builder.CloseRing(rings.Bottom, builder.AddPoint(0.0, 0.0, -length), false);
        break;
    case TSetScrewPoint::Dog: {
        // JoinRings pairs points by index, so this ring takes its size from the run's bottom ring.
        const TRing end = builder.AddRing(0.5 * layout.EndDiameter, -length, ringPoints);
        builder.JoinRings(end, rings.Bottom, true);
        builder.CloseRing(end, builder.AddPoint(0.0, 0.0, -length), false);
        break;
    }
    // With length 10 and CupDepth 2 the apex is at z = -8, above the rim, yet the surface still
    // faces down, hence `up` is false.
    case TSetScrewPoint::Cup:
        // The hollow: a cone from the rim up to its apex on the axis.
        builder.CloseRing(rings.Bottom, builder.AddPoint(0.0, 0.0, layout.CupDepth - length),
                          false);
        break;
    }
    return builder.Take();
}

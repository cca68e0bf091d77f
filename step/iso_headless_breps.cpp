// The headless parts, ISO 4026 to ISO 4029's set screws and DIN 976-1's threaded rod: the thread
// at d2 between an upper end chamfered at 45° down to d1 and the point or the lower end, and a
// set screw's sharp hexagon socket in its upper end at z = 0.
#include "base/fixed_decimal.h"
#include "solid/solid_error.h"
#include "standard/iso_more_standards.h"
#include "standard/iso_tables.h"
#include "step/iso_breps.h"
#include "step/sharp_hex_sides.h"
#include "thread/iso_thread.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

struct TBasicRadii {
    double Thread; // d2/2
    double Tip;    // d1/2
};

TBasicRadii BasicRadii(const TIsoPart& part)
{
    const TThreadDiameters basic = BasicDiameters(part.Size, CoarsePitch(part.Size));
    return {0.5 * basic.Pitch, 0.5 * basic.Minor};
}

// The thread's lower end: the end face's edge at (radius, z) and the cone out from it to d2,
// its radius growing by `slope` per mm upwards. Appends the edge and the cone's top.
void AddLowerChamfer(std::vector<TProfileNode>& nodes, const TBasicRadii& radii, double radius,
                     double z, double slope)
{
    nodes.push_back({radius, z});
    nodes.push_back({radii.Thread, z + (radii.Thread - radius) / slope});
}

// The thread up to the upper end at z = 0, chamfered at 45° from d2 down to d1 there.
void AddUpperChamfer(std::vector<TProfileNode>& nodes, const TBasicRadii& radii)
{
    nodes.push_back({radii.Thread, radii.Tip - radii.Thread});
    nodes.push_back({radii.Tip, 0.0});
}

double HalfAngleTangent(double degrees)
{
    return std::tan(0.5 * degrees * std::numbers::pi / 180.0);
}

} // namespace

TBrep BuildIsoSetScrewBrep(const TIsoPart& part)
{
    const TSetScrewPoint point = *SetScrewPointOf(part.Standard->Id);
    const TSetScrewRow& row = *FindSetScrewRow(part.Size);
    const double length = part.Length.value_or(0.0);
    const TSetScrewPointLayout layout = SetScrewPointLayout(row, point, length);
    if (!(length >= layout.ShortestLength() - 1e-9))
        throw ESolidError(IsoFileStem(part), "no solid exists for length " +
                                                 ShortFixedText(length, 4) +
                                                 "; its socket and point take " +
                                                 ShortFixedText(ShortestSetScrew(row, point), 4) +
                                                 " mm at the shortest");
    const TBasicRadii radii = BasicRadii(part);
    const double end = 0.5 * layout.EndDiameter;
    const double slope = HalfAngleTangent(layout.PointDegrees);
    // From the end face's centre (the cup's hollow: its apex) out over the end, up the point to
    // the thread, and the thread up to the upper end.
    std::vector<TProfileNode> nodes;
    switch (point) {
    case TSetScrewPoint::Flat:
    case TSetScrewPoint::Cone:
        nodes = {{0.0, -length}};
        AddLowerChamfer(nodes, radii, end, -length, slope);
        break;
    case TSetScrewPoint::Dog:
        nodes = {{0.0, -length}, {end, -length}};
        AddLowerChamfer(nodes, radii, end, layout.DogLength - length, slope);
        break;
    case TSetScrewPoint::Cup:
        // The hollow is a cone from the rim up to its apex on the axis.
        nodes = {{0.0, layout.CupDepth - length}};
        AddLowerChamfer(nodes, radii, end, -length, slope);
        break;
    }
    AddUpperChamfer(nodes, radii);
    TBrep brep;
    const std::vector<TBrepRing> rings =
        Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    TBrepLoop socket = AddSharpHexSocket(brep, 0.5 * row.SocketWidth, -layout.SocketDepth, 0.0);
    brep.AddFace({brep.AddSurface(TPlane{AxisFrame(0.0)}),
                  true,
                  {RingLoop(rings.back(), true), std::move(socket)}});
    return brep;
}

TBrep BuildIsoThreadedRodBrep(const TIsoPart& part)
{
    const double length = part.Length.value_or(0.0);
    const TBasicRadii radii = BasicRadii(part);
    std::vector<TProfileNode> nodes{{0.0, -length}};
    AddLowerChamfer(nodes, radii, radii.Tip, -length, 1.0);
    AddUpperChamfer(nodes, radii);
    nodes.push_back({0.0, 0.0});
    TBrep brep;
    Revolve(brep, nodes, std::vector<TProfileStep>(nodes.size() - 1));
    return brep;
}

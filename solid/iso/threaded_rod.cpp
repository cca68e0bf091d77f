// DIN 976-1's threaded rod: the thread from z = -l up to z = 0, each end chamfered at 45° down
// to the tip radius and closed by its flat face.
#include "solid/iso/more_solid_parts.h"

TMesh BuildIsoThreadedRod(const TIsoPart& part, int segments, const TRunMaker& run)
{
    RequireIsoSolid(part, {TIsoStandardId::Din976}, "the threaded rod", segments);
    const double length = part.Length.value_or(0.0);
    const double tip = RunTipRadius(part, run);
    TMeshBuilder builder;
    const TRunRings rings =
        BuildRun(builder, part, segments, run, {-length, tip, 1.0}, {0.0, tip, 1.0});
    builder.CloseRing(rings.Bottom, builder.AddPoint(0.0, 0.0, -length), false);
    builder.CloseRing(rings.Top, builder.AddPoint(0.0, 0.0, 0.0), true);
    return builder.Take();
}

// What the further standard parts' builders share: the hexagon socket in a head, the plain shaft
// below a head and the plain bore between a nut's faces (the checks of a request and the sharp
// hexagon come with the first standards' builders).
#pragma once

#include "solid/iso/iso_hex_head.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_screw_parts.h"
#include "solid/profile_sweep.h"

#include <vector>

// A hexagon socket `depth` deep opening in a face at height `top`: from its rim down the walls
// and over the flat floor to the axis. Its rim is the sweep's first ring.
TSweptShape HexSocketShape(double width, double top, double depth, int segments);
// That socket swept into a head whose top face ends in the ring `headTop`, at the head's angles,
// its rim zipped to that ring.
void SinkHexSocket(TMeshBuilder& builder, const TSweptShape& head, const TRing& headTop,
                   double width, double top, double depth, int segments);

// The shaft below a head whose joint ring lies at joint.Z: options.Shaft where it is set, else
// the plain shaft of IsoShaftLayout for the part with the joint's shaft length.
void BuildIsoShaft(TMeshBuilder& builder, const TShaftJoint& joint, const TIsoPart& part,
                   const TSolidOptions& options);

// A nut's bore from its bottom face (z = 0) to `top`, whose faces the caller zips to the rings
// it returns: options.Bore where it is set, else 90° countersinks from `mouth` (half of da) at
// both ends, or only at the bottom when `topSink` is false, down to D2.
struct TBoreRings {
    TRing Bottom;
    TRing Top;
    double BottomRadius;
    double TopRadius;
};
TBoreRings BuildIsoBore(TMeshBuilder& builder, const TFastener& hook, const TIsoPart& part,
                        double top, double mouth, bool topSink, const TSolidOptions& options);

// The threaded stretch of a headless part, its tip radius and its rings.
double RunTipRadius(const TIsoPart& part, const TRunMaker& run);
TRunRings BuildRun(TMeshBuilder& builder, const TIsoPart& part, int segments, const TRunMaker& run,
                   const TRunEnd& bottom, const TRunEnd& top);

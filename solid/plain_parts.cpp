// The plain shaft and the plain bore: what a bolt and a nut have when no thread is asked for.
#include "solid/solid.h"

#include <cassert>

void BuildPlainShaft(TMeshBuilder& builder, const TShaftJoint& joint)
{
    const double length = joint.Fastener.Dims.Length;
    const double tipHeight = TipChamferHeight(joint.Fastener);
    assert(length - tipHeight > 0.0);
    const double tipZ = joint.Z - length;
    const TRing chamferTop = builder.AddRing(joint.Radius, tipZ + tipHeight, joint.Segments);
    const TRing tip = builder.AddRing(0.5 * joint.Fastener.Dims.CoreDiameter, tipZ, joint.Segments);
    builder.JoinRings(chamferTop, joint.Ring, true);
    builder.JoinRings(tip, chamferTop, true);
    builder.CloseRing(tip, builder.AddPoint(0.0, 0.0, tipZ), false);
}

void BuildPlainBore(TMeshBuilder& builder, const TBoreJoint& joint)
{
    builder.JoinRings(joint.Bottom, joint.Top, false);
}

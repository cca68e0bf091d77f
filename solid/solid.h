// BuildSolid: the closed triangle mesh of a fastener, and the hooks that let a threaded shaft
// or a threaded bore take the place of the plain ones.
#pragma once

#include "mesh/mesh.h"
#include "model/fastener.h"
#include "solid/mesh_builder.h"
#include "solid/solid_error.h"

#include <functional>

// Segments round the axis. Fewer than six would leave a shaft a triangle or a square; 720 (half
// a degree) is finer than any printer or renderer shows, and the rounded heads already take some
// 350 000 triangles there, as their rims are stepped as finely as the turn round the axis.
inline constexpr int kMinSolidSegments = 6;
inline constexpr int kMaxSolidSegments = 720;
inline constexpr int kDefaultSolidSegments = 60;

// Where a bolt's shaft leaves the head (or the hexagon bolt's collar): the bearing face at
// z = Z ends in Ring, Segments points of radius Radius (Diameter / 2), point k at the angle
// 2πk/Segments (the TRing order). The head already runs every edge of the ring as
// Ring[k] -> Ring[k+1]; the shaft must run each once as Ring[k+1] -> Ring[k], as
// TMeshBuilder::JoinRings(lower, Ring, true) does, and close everything below down to the tip
// at z = Z - Fastener.Dims.Length, staying below Z and within Radius of the axis. The original
// bolts' joint lies in the bearing face, Z = 0; a standard screw's may lie where its plain
// shank ends, and its Fastener is then the screw's stand-in with the threaded length below Z.
struct TShaftJoint {
    const TFastener& Fastener;
    int Segments;
    double Radius;
    double Z;
    TRing Ring;
};

// Where a nut's bore meets its faces: Bottom at z = BottomZ (0) and Top at z = TopZ
// (HeadHeight), each Segments points of radius Radius in the TRing order. The faces already run
// Bottom's edges as Bottom[k] -> Bottom[k+1] and Top's as Top[k+1] -> Top[k]; the bore must run
// each once the other way, as TMeshBuilder::JoinRings(Bottom, Top, false) does, and face the
// axis, staying between the two faces and within Radius of the axis.
struct TBoreJoint {
    const TFastener& Fastener;
    int Segments;
    double Radius;
    double BottomZ;
    double TopZ;
    TRing Bottom;
    TRing Top;
};
// The joint of a bore between two new face rings of `radius`, at z = 0 and at z = top.
TBoreJoint AddBoreJoint(TMeshBuilder& builder, const TFastener& fastener, int segments,
                        double radius, double top);

// Builds a bolt's shaft below the joint; an empty function builds the plain one.
using TShaftMaker = std::function<void(TMeshBuilder& builder, const TShaftJoint& joint)>;

struct TBoreMaker {
    // The radius of the face rings, at least CoreDiameter / 2 (a countersink asks for more) and
    // less than 0.9 · KeyWidth / 2, so the face keeps a ring of its own; empty: CoreDiameter / 2.
    std::function<double(const TFastener& fastener)> FaceRadius;
    // Builds the bore between the face rings; empty: the plain cylinder.
    std::function<void(TMeshBuilder& builder, const TBoreJoint& joint)> Build;
};

struct TSolidOptions {
    int Segments = kDefaultSolidSegments;
    TShaftMaker Shaft;
    TBoreMaker Bore;
};

// The plain shaft: a cylinder of the joint's radius down to the tip chamfer, a cone to
// CoreDiameter / 2 at the tip, and the flat tip face.
void BuildPlainShaft(TMeshBuilder& builder, const TShaftJoint& joint);
// The plain bore: one cylinder between the face rings.
void BuildPlainBore(TMeshBuilder& builder, const TBoreJoint& joint);

// The height of a bolt's tip chamfer, (Diameter - CoreDiameter) / 2.
double TipChamferHeight(const TFastener& fastener);
// The shortest shaft length a bolt's solid can have: the tip chamfer and a plain part of at
// least 0.0001 mm, so the shaft's rings stay apart. 0 for nuts and washers.
double ShortestSolidLength(const TFastener& fastener);

// The fastener's closed, outward-facing, 2-manifold mesh in the frame of its scene: mm, axis z,
// bolts with the head above z = 0 and the tip at z = -Length, nuts and washers standing on
// z = 0. Every face of a head or nut is sampled at the angles of its corners and edges as well
// as every 2π/Segments; the shaft and bore rings have exactly Segments points. Throws
// ESolidError for a bolt shorter than ShortestSolidLength (a length that is not a finite number
// included) and for options.Segments outside kMinSolidSegments..kMaxSolidSegments. It does not
// check its result: whoever writes the mesh runs CheckSolid (solid/solid_check.h) first, which
// also catches what a shaft or bore maker got wrong.
TMesh BuildSolid(const TFastener& fastener, const TSolidOptions& options = {});

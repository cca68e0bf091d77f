// The mesh writer: the primitives every fastener mesh is made of and the mesh of each part, all
// free functions of the fastener's data that hand their triangles to a sink.
#pragma once

#include "mesh/mesh.h"
#include "model/fastener.h"

#include <span>
#include <string>
#include <string_view>

namespace mesh {

// Segments round the axis of every RAW mesh.
inline constexpr int kSegments = 60;

// --- primitives

// The point reflected in an axis: "x" negates Y, "y" negates X, "xy" negates both; any other
// text leaves it as it is. A coordinate 0 becomes negative zero.
TPoint3 MirrorPoint(const TPoint3& p, std::string_view axis);
TPoint3 RotateZ(const TPoint3& p, double angle);
void WriteTriangle(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3);
void WriteQuad(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
               const TPoint3& p4);
void WriteMirroredTriangle(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2,
                           const TPoint3& p3, std::string_view axis);
void WriteMirroredQuad(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                       const TPoint3& p4, std::string_view axis);

// The most points a profile of Revolve may have.
inline constexpr std::size_t kMaxProfilePoints = 20;
// A surface of revolution, segment by segment: flag 0 the start cap fan, flag 1 the bands
// between profile points. The profile has 1 to kMaxProfilePoints points.
void Revolve(TTriangleSink& sink, double sweep, double start, int segments, std::string_view flags,
             std::span<const TProfilePoint> profile);

// Where the ray at angle v meets the hexagon side from (radius, 0) to the corner at 60 degrees.
double HexRayX(double v, double radius);
// The slotted head's side radius at height v for a lean of phi.
double SlottedHeadRadius(const TFastenerRecord& dims, double v, double phi);

// --- the parts

void WriteHexBoltShaft(TTriangleSink& sink, const TFastener& fastener, int segments);
void WriteShaftMesh(TTriangleSink& sink, const TFastener& fastener, int segments);
// Flags: top faces, side faces (with the nut's rings and bore), bearing ring.
void WriteHexPrism(TTriangleSink& sink, const TFastener& fastener, std::string_view flags,
                   int segments);
void WriteWasherMesh(TTriangleSink& sink, const TFastener& fastener, int segments);
void WriteSocketHead(TTriangleSink& sink, const TFastener& fastener, int segments);
void WriteSlottedHead(TTriangleSink& sink, const TFastener& fastener, int segments);

// Every triangle of the fastener's RAW mesh, in the RAW file's order.
void WriteFastenerMesh(TTriangleSink& sink, const TFastener& fastener);

} // namespace mesh

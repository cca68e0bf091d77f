// BuildSolid: checks the request, sweeps the body and joins the shaft or the bore to it.
#include "solid/body_shapes.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"
#include "solid/solid.h"
#include "solid/solid_error.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string NumberText(double x)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, x).ptr;
    return std::string(text, end);
}

void RequireSegments(const TFastener& fastener, int segments)
{
    if (segments < kMinSolidSegments || segments > kMaxSolidSegments)
        throw ESolidError(fastener.Name, "cannot build a solid of " + std::to_string(segments) +
                                             " segments; the range is " +
                                             std::to_string(kMinSolidSegments) + " to " +
                                             std::to_string(kMaxSolidSegments));
}

void RequireLength(const TFastener& fastener)
{
    const double length = fastener.Dims.Length;
    const double shortest = ShortestSolidLength(fastener);
    // Half the last digit of the shortest length's figure is allowed for, so that the length a
    // user types from the message passes after its rounding to single precision.
    if (std::isfinite(length) && length > shortest - 0.00005)
        return;
    throw ESolidError(fastener.Name, "no solid exists for length " +
                                         NumberText(fastener.Dims.Length) + "; the shortest is " +
                                         NumberText(shortest) + " mm");
}

// A head swept round the axis, and below its bearing face the shaft (plain or a maker's).
void BuildBolt(TMeshBuilder& builder, const TSweptShape& head, const TFastener& fastener,
               const TSolidOptions& options)
{
    const int segments = options.Segments;
    const TSweptEdges edges = SweepProfiles(builder, head);
    const double radius = 0.5 * fastener.Dims.Diameter;
    const TShaftJoint joint{fastener, segments, radius, 0.0,
                            builder.AddRing(radius, 0.0, segments)};
    ZipRings(builder, joint.Ring, UniformAngles(segments), edges.First, head.Angles, false);
    if (options.Shaft)
        options.Shaft(builder, joint);
    else
        BuildPlainShaft(builder, joint);
}

// A body swept round the axis with its faces joined by the bore (plain or a maker's).
void BuildNut(TMeshBuilder& builder, const TSweptShape& body, const TFastener& fastener,
              const TSolidOptions& options)
{
    const int segments = options.Segments;
    const TSweptEdges edges = SweepProfiles(builder, body);
    const double radius = options.Bore.FaceRadius ? options.Bore.FaceRadius(fastener)
                                                  : 0.5 * fastener.Dims.CoreDiameter;
    assert(radius >= 0.5 * fastener.Dims.CoreDiameter - 1e-9 &&
           radius < 0.9 * 0.5 * fastener.Dims.KeyWidth);
    const double top = fastener.Dims.HeadHeight;
    const TBoreJoint joint = AddBoreJoint(builder, fastener, segments, radius, top);
    const std::vector<double> ringAngles = UniformAngles(segments);
    ZipRings(builder, joint.Bottom, ringAngles, edges.First, body.Angles, false);
    ZipRings(builder, joint.Top, ringAngles, edges.Last, body.Angles, true);
    if (options.Bore.Build)
        options.Bore.Build(builder, joint);
    else
        BuildPlainBore(builder, joint);
}

// A body swept round the axis whose hole, never threaded, joins its edges directly.
void BuildWasher(TMeshBuilder& builder, const TSweptShape& body, const TFastener& fastener,
                 const TSolidOptions& options)
{
    const TSweptEdges edges = SweepProfiles(builder, body);
    const double top = fastener.Dims.HeadHeight;
    BuildPlainBore(builder, {fastener, options.Segments, 0.5 * fastener.Dims.Diameter, 0.0, top,
                             edges.First, edges.Last});
}

// The solid builder's row of each type: the head or body swept round the axis, and what is
// built onto it.
struct TSolidShape {
    TFastenerType Type;
    TSweptShape (*Shape)(const TFastener& fastener, int segments);
    void (*Build)(TMeshBuilder& builder, const TSweptShape& shape, const TFastener& fastener,
                  const TSolidOptions& options);
};

constexpr auto kSolidShapes = std::to_array<TSolidShape>({
    {TFastenerType::HexBolt, HexBoltHeadShape, BuildBolt},
    {TFastenerType::SocketBolt, SocketHeadShape, BuildBolt},
    {TFastenerType::Nut, NutBodyShape, BuildNut},
    {TFastenerType::Washer, WasherBodyShape, BuildWasher},
    {TFastenerType::SlottedBolt, SlottedHeadShape, BuildBolt},
});
static_assert(CoversEveryType(kSolidShapes));

} // namespace

TBoreJoint AddBoreJoint(TMeshBuilder& builder, const TFastener& fastener, int segments,
                        double radius, double top)
{
    return {fastener,
            segments,
            radius,
            0.0,
            top,
            builder.AddRing(radius, 0.0, segments),
            builder.AddRing(radius, top, segments)};
}

TMesh BuildSolid(const TFastener& fastener, const TSolidOptions& options)
{
    // Only a record's fastener has a solid here: a standard part's stand-in (IsoHookFastener)
    // has its solid from BuildIsoSolid, and from ThreadedSolidOptions only with that builder.
    assert(FindFastener(fastener.Dims.NameView()) != nullptr);
    RequireSegments(fastener, options.Segments);
    // Before any sweep, so that a length without a solid costs nothing.
    if (HasShaft(fastener.Type))
        RequireLength(fastener);
    const TSolidShape& row = RowOf(kSolidShapes, fastener.Type);
    TMeshBuilder builder;
    row.Build(builder, row.Shape(fastener, options.Segments), fastener, options);
    return builder.Take();
}

// BuildSolid: checks the request, sweeps the body and joins the shaft or the bore to it.
#include "solid/body_shapes.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"
#include "solid/solid.h"
#include "solid/solid_error.h"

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

TSweptShape ShapeOf(const TFastener& fastener, int segments)
{
    switch (fastener.Type) {
    case TFastenerType::HexBolt:
        return HexBoltHeadShape(fastener, segments);
    case TFastenerType::SocketBolt:
        return SocketHeadShape(fastener, segments);
    case TFastenerType::SlottedBolt:
        return SlottedHeadShape(fastener, segments);
    case TFastenerType::Nut:
        return NutBodyShape(fastener, segments);
    case TFastenerType::Washer:
        return WasherBodyShape(fastener, segments);
    }
    return {};
}

void BuildBolt(TMeshBuilder& builder, const TFastener& fastener, const TSolidOptions& options)
{
    const int segments = options.Segments;
    const TSweptShape head = ShapeOf(fastener, segments);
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

void BuildNut(TMeshBuilder& builder, const TFastener& fastener, const TSolidOptions& options)
{
    const int segments = options.Segments;
    const TSweptShape body = ShapeOf(fastener, segments);
    const TSweptEdges edges = SweepProfiles(builder, body);
    const double radius = options.Bore.FaceRadius ? options.Bore.FaceRadius(fastener)
                                                  : 0.5 * fastener.Dims.CoreDiameter;
    assert(radius >= 0.5 * fastener.Dims.CoreDiameter - 1e-9 &&
           radius < 0.9 * 0.5 * fastener.Dims.KeyWidth);
    const double top = fastener.Dims.HeadHeight;
    const TBoreJoint joint{fastener,
                           segments,
                           radius,
                           0.0,
                           top,
                           builder.AddRing(radius, 0.0, segments),
                           builder.AddRing(radius, top, segments)};
    const std::vector<double> ringAngles = UniformAngles(segments);
    ZipRings(builder, joint.Bottom, ringAngles, edges.First, body.Angles, false);
    ZipRings(builder, joint.Top, ringAngles, edges.Last, body.Angles, true);
    if (options.Bore.Build)
        options.Bore.Build(builder, joint);
    else
        BuildPlainBore(builder, joint);
}

void BuildWasher(TMeshBuilder& builder, const TFastener& fastener, int segments)
{
    const TSweptEdges edges = SweepProfiles(builder, ShapeOf(fastener, segments));
    const double top = fastener.Dims.HeadHeight;
    BuildPlainBore(builder, {fastener, segments, 0.5 * fastener.Dims.Diameter, 0.0, top,
                             edges.First, edges.Last});
}

} // namespace

TMesh BuildSolid(const TFastener& fastener, const TSolidOptions& options)
{
    RequireSegments(fastener, options.Segments);
    TMeshBuilder builder;
    switch (fastener.Type) {
    case TFastenerType::HexBolt:
    case TFastenerType::SocketBolt:
    case TFastenerType::SlottedBolt:
        RequireLength(fastener);
        BuildBolt(builder, fastener, options);
        break;
    case TFastenerType::Nut:
        BuildNut(builder, fastener, options);
        break;
    case TFastenerType::Washer:
        BuildWasher(builder, fastener, options.Segments);
        break;
    }
    return builder.Take();
}

// The ISO screws, nuts and washers as closed solids: swept bodies, faces zipped to rings,
// plain shafts and bores of rings joined band by band, and the joints where a thread's makers
// build the threaded ones.
#include "solid/iso/iso_solids.h"

#include "solid/iso/iso_hex_head.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_screw_parts.h"
#include "solid/mesh_builder.h"
#include "solid/ring_zip.h"
#include "solid/sample_angles.h"
#include "solid/solid.h"
#include "solid/solid_error.h"
#include "thread/iso_thread.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

// Shorter than this, a shank would be a band of no height; a shank the standards leave is
// millimetres long.
constexpr double kNoShank = 1e-6;

TThreadDiameters Basic(const TIsoPart& part)
{
    return BasicDiameters(part.Size, CoarsePitch(part.Size));
}

// The maker's threaded shaft below a plain shank at d down to where the standard's thread
// begins, or from the bearing face where it has none. The joint's fastener is the screw's
// stand-in with the threaded length as its length, which the maker reads as the distance from
// the joint down to the end.
void BuildMadeShaft(TMeshBuilder& builder, const TIsoPart& part, const TRing& bearing,
                    const TSolidOptions& options)
{
    const double length = *part.Length;
    const double shank = length - IsoThreadLength(*part.Standard, part.Size, length);
    const double jointZ = shank > kNoShank ? -shank : 0.0;
    const double radius = 0.5 * part.Size;
    TFastener standIn = IsoHookFastener(part);
    standIn.Dims.Length = static_cast<float>(length + jointZ);
    TRing ring = bearing;
    if (jointZ < 0.0) {
        ring = builder.AddRing(radius, jointZ, options.Segments);
        builder.JoinRings(ring, bearing, true);
    }
    options.Shaft(builder, {standIn, options.Segments, radius, jointZ, ring});
}

// A head swept from the outer edge of its bearing face, and below it the bearing face and the
// shaft.
TMesh BuildScrew(const TIsoPart& part, const TSweptShape& head, const TSolidOptions& options)
{
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, head);
    BuildBearingFaceAndShaft(builder, part, edges.First, head.Angles, options);
    return builder.Take();
}

} // namespace

void BuildPlainIsoShaft(TMeshBuilder& builder, const TIsoShaftLayout& shaft, const TRing& top,
                        double topZ, int segments)
{
    TRing above = top;
    const auto bandTo = [&](double radius, double z) {
        TRing ring = builder.AddRing(radius, topZ + z, segments);
        builder.JoinRings(ring, above, true);
        above = std::move(ring);
    };
    if (shaft.ShankBottomZ < 0.0)
        bandTo(shaft.ShankRadius, shaft.ShankBottomZ);
    bandTo(shaft.ThreadRadius, shaft.ThreadTopZ);
    bandTo(shaft.ThreadRadius, shaft.TipTopZ);
    bandTo(shaft.TipRadius, -shaft.Length);
    builder.CloseRing(above, builder.AddPoint(0.0, 0.0, topZ - shaft.Length), false);
}

void RequireIsoSolid(const TIsoPart& part, std::initializer_list<TIsoStandardId> standards,
                     std::string_view builder, int segments)
{
    if (std::find(standards.begin(), standards.end(), part.Standard->Id) == standards.end())
        throw ESolidError(IsoFileStem(part), std::string(builder) + " does not build " +
                                                 part.Standard->SpacedCode() + " parts");
    if (segments < kMinSolidSegments || segments > kMaxSolidSegments)
        throw ESolidError(IsoFileStem(part), "cannot build a solid of " + std::to_string(segments) +
                                                 " segments; the range is " +
                                                 std::to_string(kMinSolidSegments) + " to " +
                                                 std::to_string(kMaxSolidSegments));
}

void BuildBearingFaceAndShaft(TMeshBuilder& builder, const TIsoPart& part, const TRing& headEdge,
                              const std::vector<double>& headAngles, const TSolidOptions& options)
{
    const int segments = options.Segments;
    const TRing bearing = builder.AddRing(0.5 * part.Size, 0.0, segments);
    ZipRings(builder, bearing, UniformAngles(segments), headEdge, headAngles, false);
    if (options.Shaft)
        BuildMadeShaft(builder, part, bearing, options);
    else
        BuildPlainIsoShaft(builder, IsoShaftLayout(part), bearing, 0.0, segments);
}

TIsoShaftLayout IsoShaftLayout(const TIsoPart& part)
{
    assert(part.Standard->Kind == TIsoPartKind::Screw && part.Length);
    const double length = *part.Length;
    const double pitch = CoarsePitch(part.Size);
    const TThreadDiameters basic = Basic(part);
    const double runout = kIsoRunoutPitches * pitch;
    const double thread =
        std::min(IsoThreadLength(*part.Standard, part.Size, length), length - runout);
    // A shank of no length is none: the run-out then starts at the bearing face itself.
    const double shank = length - runout - thread;
    const double shankBottom = shank > kNoShank ? -shank : 0.0;
    const double tipHeight = 0.5 * (basic.Pitch - basic.Minor);
    assert(thread > tipHeight);
    return {length,
            0.5 * part.Size,
            shankBottom,
            shankBottom - runout,
            0.5 * basic.Pitch,
            tipHeight - length,
            0.5 * basic.Minor};
}

TMesh BuildIsoHexScrewWith(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso4014, TIsoStandardId::Iso4017},
                    "the hexagon head screw", options.Segments);
    return BuildScrew(part, IsoHexHeadShape(*FindHexHeadRow(part.Size), options.Segments), options);
}

TMesh BuildIsoSocketScrewWith(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso4762}, "the socket head cap screw", options.Segments);
    return BuildScrew(part, IsoSocketHeadShape(*FindSocketHeadRow(part.Size), options.Segments),
                      options);
}

TMesh BuildIsoHexNutWith(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso4032}, "the hexagon nut", options.Segments);
    const int segments = options.Segments;
    const THexNutRow& row = *FindHexNutRow(part.Size);
    TMeshBuilder builder;
    const TSweptShape body = IsoHexNutShape(row, segments);
    const TSweptEdges edges = SweepProfiles(builder, body);

    // The bore: a 90° countersink from da on each face down to the thread's pitch diameter D2,
    // or a bore maker's between face rings at da or as far out as the maker asks.
    const double top = row.Height.Middle();
    const double countersink = 0.5 * row.CountersinkDiameter.Middle();
    const std::vector<double> ringAngles = UniformAngles(segments);
    if (options.Bore.Build) {
        const TFastener standIn = IsoHookFastener(part);
        const double mouth = options.Bore.FaceRadius
                                 ? std::max(countersink, options.Bore.FaceRadius(standIn))
                                 : countersink;
        assert(mouth < 0.5 * row.BearingDiameter);
        const TBoreJoint joint = AddBoreJoint(builder, standIn, segments, mouth, top);
        ZipRings(builder, joint.Bottom, ringAngles, edges.First, body.Angles, false);
        ZipRings(builder, joint.Top, ringAngles, edges.Last, body.Angles, true);
        options.Bore.Build(builder, joint);
        return builder.Take();
    }
    const double bore = 0.5 * Basic(part).Pitch;
    const double sink = countersink - bore;
    const TRing bottomMouth = builder.AddRing(countersink, 0.0, segments);
    const TRing bottomBore = builder.AddRing(bore, sink, segments);
    const TRing topBore = builder.AddRing(bore, top - sink, segments);
    const TRing topMouth = builder.AddRing(countersink, top, segments);
    ZipRings(builder, bottomMouth, ringAngles, edges.First, body.Angles, false);
    ZipRings(builder, topMouth, ringAngles, edges.Last, body.Angles, true);
    builder.JoinRings(bottomMouth, bottomBore, false);
    builder.JoinRings(bottomBore, topBore, false);
    builder.JoinRings(topBore, topMouth, false);
    return builder.Take();
}

TMesh BuildIsoWasherWith(const TIsoPart& part, const TSolidOptions& options)
{
    RequireIsoSolid(part, {TIsoStandardId::Iso7089, TIsoStandardId::Iso7090}, "the washer",
                    options.Segments);
    const TPlainWasherRow& row = *FindPlainWasherRow(part.Size);
    const double hole = 0.5 * row.InnerDiameter;
    const double outer = 0.5 * row.OuterDiameter;
    const double top = row.Thickness;
    const double chamfer =
        part.Standard->Id == TIsoStandardId::Iso7090 ? kIso7090ChamferShare * top : 0.0;

    TSweptShape shape;
    shape.Angles = UniformAngles(options.Segments);
    // Without a chamfer its two points are one, and the sweep leaves the fold out.
    shape.ProfileAt = [=](double, TProfile& profile) {
        profile = {
            {hole, 0.0}, {outer, 0.0}, {outer, top - chamfer}, {outer - chamfer, top}, {hole, top}};
    };
    TMeshBuilder builder;
    const TSweptEdges edges = SweepProfiles(builder, shape);
    builder.JoinRings(edges.First, edges.Last, false);
    return builder.Take();
}

TSolidOptions PlainIsoOptions(int segments)
{
    TSolidOptions options;
    options.Segments = segments;
    return options;
}

TMesh BuildIsoHexScrew(const TIsoPart& part, int segments)
{
    return BuildIsoHexScrewWith(part, PlainIsoOptions(segments));
}

TMesh BuildIsoSocketScrew(const TIsoPart& part, int segments)
{
    return BuildIsoSocketScrewWith(part, PlainIsoOptions(segments));
}

TMesh BuildIsoCheeseScrew(const TIsoPart& part, int segments)
{
    return BuildIsoCheeseScrewWith(part, PlainIsoOptions(segments));
}

TMesh BuildIsoHexNut(const TIsoPart& part, int segments)
{
    return BuildIsoHexNutWith(part, PlainIsoOptions(segments));
}

TMesh BuildIsoWasher(const TIsoPart& part, int segments)
{
    return BuildIsoWasherWith(part, PlainIsoOptions(segments));
}

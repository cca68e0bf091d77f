// The further standard parts' solids pass the self-check at every size, shortest and longest,
// and what is measured on their meshes is what their tables give, to 1e-3 mm.
#include "iso_solid_cases.h"
#include "mesh_probe.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/solid_check.h"
#include "solid/solid_error.h"
#include "support/expect_throw_msg.h"

#include <gtest/gtest.h>

namespace {

constexpr double kTolerance = 1e-3;
constexpr int kSegments = kDefaultSolidSegments;

// The basic diameters of ISO 68-1, from the fundamental triangle's height H = √3/2 · P.
double PitchRadius(int size)
{
    return 0.5 * (size - 0.75 * std::sqrt(3.0) / 2.0 * CoarsePitch(size));
}
double MinorRadius(int size)
{
    return 0.5 * (size - 1.25 * std::sqrt(3.0) / 2.0 * CoarsePitch(size));
}

void ExpectAcrossFlats(const TMesh& mesh, double acrossFlats,
                       const std::function<bool(const TPoint3&)>& filter = {})
{
    for (double half : HalfWidthsAcross(mesh, filter))
        EXPECT_NEAR(2.0 * half, acrossFlats, kTolerance);
}

// The plain shaft below a joint at jointZ: the thread's full length at d2, the 45° tip from
// d2 to d1, the flat end at jointZ - shaft.
void ExpectPlainShaft(const TMesh& mesh, int size, double jointZ, double shaft)
{
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Min, jointZ - shaft, kTolerance);
    const TProbeRange thread = ProbeRange(mesh, ZOf, AtRadius(PitchRadius(size)));
    const TProbeRange tip = ProbeRange(mesh, ZOf, AtRadius(MinorRadius(size)));
    EXPECT_NEAR(tip.Min, jointZ - shaft, kTolerance);
    EXPECT_NEAR(thread.Min - tip.Min, PitchRadius(size) - MinorRadius(size), kTolerance);
    // The run-out of two pitches from the joint's ring of d down to d2.
    EXPECT_NEAR(ProbeRange(mesh, ZOf,
                           [&](const TPoint3& p) {
                               return AtRadius(0.5 * size)(p) && p.Z < jointZ + kOnFace;
                           })
                    .Min,
                thread.Max + 2.0 * CoarsePitch(size), kTolerance);
}

TSolidOptions Plain()
{
    return {};
}

// ISO 7093-1: d1, d2 and h.
class LargeWasherSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(LargeWasherSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoLargeWasher(part, kSegments);
    CheckSolid(mesh, 1, IsoFileStem(part));
    ExpectWasherOfRow(mesh, *FindLargeWasherRow(part.Size), kTolerance);
}
INSTANTIATE_TEST_SUITE_P(Iso7093, LargeWasherSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso7093})),
                         [](const auto& info) { return info.param.Label; });

// The flange: its rim's diameter dc and its thickness c there, the hexagon s across flats
// above it.
void ExpectFlange(const TMesh& mesh, double acrossFlats, double flangeDiameter, double thickness)
{
    const TProbeRange rim = ProbeRange(mesh, ZOf, AtRadius(0.5 * flangeDiameter));
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf).Max, flangeDiameter, kTolerance);
    EXPECT_NEAR(rim.Min, 0.0, kTolerance);
    EXPECT_NEAR(rim.Max, thickness, kTolerance);
    ExpectAcrossFlats(mesh, acrossFlats,
                      [&](const TPoint3& p) { return p.Z > thickness + kOnFace; });
    // The flange's top face reaches in to the hexagon's corners.
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf,
                                 [&](const TPoint3& p) { return p.Z > thickness + kOnFace; })
                          .Max,
                acrossFlats * 2.0 / std::sqrt(3.0), kTolerance);
}

class FlangeNutSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(FlangeNutSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoFlangeNut(part, Plain());
    CheckSolid(mesh, 1, IsoFileStem(part));
    const TFlangeNutRow& row = *FindFlangeNutRow(part.Size);
    ExpectFlange(mesh, row.AcrossFlats, row.FlangeDiameter, row.FlangeThickness);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, row.Height.Middle(), kTolerance);
    // The bore: countersunk from da on both faces down to D2.
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf, AtHeight(0.0)).Min,
                row.CountersinkDiameter.Middle(), kTolerance);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf, AtHeight(row.Height.Middle())).Min,
                row.CountersinkDiameter.Middle(), kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, RadiusOf).Min, PitchRadius(part.Size), kTolerance);
}
INSTANTIATE_TEST_SUITE_P(Iso4161, FlangeNutSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso4161})),
                         [](const auto& info) { return info.param.Label; });

class FlangeBoltSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(FlangeBoltSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoFlangeBolt(part, Plain());
    CheckSolid(mesh, 0, IsoFileStem(part));
    const TFlangeBoltRow& row = *FindFlangeBoltRow(part.Size);
    ExpectFlange(mesh, row.AcrossFlats, row.FlangeDiameter, row.FlangeThickness);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, row.HeadHeight, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Min, -*part.Length, kTolerance);
    // Threaded to the head up to its length, for ISO 4014's b beyond: the shank at d ends
    // two pitches of run-out above the thread's full length.
    const double length = *part.Length;
    const double thread = length <= row.FullyThreadedMax
                              ? length - 2.0 * CoarsePitch(part.Size)
                              : 2.0 * part.Size + (length <= 125.0 ? 6.0 : 12.0);
    EXPECT_NEAR(ProbeRange(mesh, ZOf, AtRadius(PitchRadius(part.Size))).Max + length, thread,
                kTolerance);
}
INSTANTIATE_TEST_SUITE_P(Iso4162, FlangeBoltSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso4162})),
                         [](const auto& info) { return info.param.Label; });

// A hexagon socket opening in the face at `top`: s across flats, its floor t below.
void ExpectSocket(const TMesh& mesh, double top, double width, double depth)
{
    const double floor = top - depth;
    EXPECT_NEAR(ProbeRange(mesh, ZOf, OnAxis).Max, floor, kTolerance);
    ExpectAcrossFlats(mesh, width, [&](const TPoint3& p) {
        return p.Z > floor - kOnFace && p.Z < top + kOnFace && RadiusOf(p) < 0.58 * width;
    });
}

class CountersunkScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(CountersunkScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoCountersunkScrew(part, Plain());
    CheckSolid(mesh, 0, IsoFileStem(part));
    const TCountersunkHeadRow& row = *FindCountersunkHeadRow(part.Size);
    // The top face at z = 0 out to dk; the length over the head.
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, 0.0, kTolerance);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf).Max, row.HeadDiameter, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Min, -*part.Length, kTolerance);
    // The cone: from dk at the top face down to d at -k, 45° from the axis.
    const double coneBottom = ProbeRange(mesh, ZOf, AtRadius(0.5 * part.Size)).Max;
    EXPECT_NEAR(coneBottom, -row.HeadHeight, kTolerance);
    EXPECT_NEAR(2.0 * DegreesFromAxis(0.5 * part.Size, coneBottom, 0.5 * row.HeadDiameter, 0.0),
                90.0, 1e-2);
    ExpectSocket(mesh, 0.0, row.SocketWidth, row.SocketDepth);
    ExpectPlainShaft(mesh, part.Size, -row.HeadHeight, *part.Length - row.HeadHeight);
}
INSTANTIATE_TEST_SUITE_P(Iso10642, CountersunkScrewSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso10642})),
                         [](const auto& info) { return info.param.Label; });

class ButtonHeadScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(ButtonHeadScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoButtonHeadScrew(part, Plain());
    CheckSolid(mesh, 0, IsoFileStem(part));
    const TButtonHeadRow& row = *FindButtonHeadRow(part.Size);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf).Max, row.HeadDiameter, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, row.HeadHeight, kTolerance);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf, AtHeight(row.HeadHeight)).Max, row.TopDiameter,
                kTolerance);
    // The side from the bearing face up to the dome; the dome's height above it, and every
    // point of the dome rf from one centre on the axis.
    const double rim = ProbeRange(mesh, ZOf, AtRadius(0.5 * row.HeadDiameter)).Max;
    EXPECT_NEAR(row.HeadHeight - rim, row.HeadHeight - ButtonHeadRimHeight(row), kTolerance);
    const auto onDome = [&](const TPoint3& p) {
        return p.Z > rim - kOnFace && RadiusOf(p) > 0.5 * row.TopDiameter - kOnFace;
    };
    const double centre = row.HeadHeight - std::sqrt(row.DomeRadius * row.DomeRadius -
                                                     0.25 * row.TopDiameter * row.TopDiameter);
    const TProbeRange distances = ProbeRange(
        mesh, [&](const TPoint3& p) { return std::hypot(RadiusOf(p), p.Z - centre); }, onDome);
    EXPECT_NEAR(distances.Min, row.DomeRadius, kTolerance);
    EXPECT_NEAR(distances.Max, row.DomeRadius, kTolerance);
    ExpectSocket(mesh, row.HeadHeight, row.SocketWidth, row.SocketDepth);
    ExpectPlainShaft(mesh, part.Size, 0.0, *part.Length);
}
INSTANTIATE_TEST_SUITE_P(Iso7380, ButtonHeadScrewSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso7380})),
                         [](const auto& info) { return info.param.Label; });

class SetScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(SetScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoSetScrew(part, kSegments);
    CheckSolid(mesh, 0, IsoFileStem(part));
    const TSetScrewRow& row = *FindSetScrewRow(part.Size);
    const double length = *part.Length;
    const TSetScrewPoint point = *SetScrewPointOf(part.Standard->Id);
    const TSetScrewPointLayout layout = SetScrewPointLayout(row, point, length);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, 0.0, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Min, -length, kTolerance);
    ExpectSocket(mesh, 0.0, row.SocketWidth, layout.SocketDepth);
    // The socket end: its face out to d1, chamfered at 45° to d2.
    EXPECT_NEAR(ProbeRange(mesh, RadiusOf, AtHeight(0.0)).Max, MinorRadius(part.Size), kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf, AtRadius(PitchRadius(part.Size))).Max,
                MinorRadius(part.Size) - PitchRadius(part.Size), kTolerance);

    // The point's end diameter and angle, measured up to where it meets d2.
    const double endRadius = ProbeRange(mesh, RadiusOf, AtHeight(-length)).Max;
    const double pointTop = ProbeRange(mesh, ZOf, AtRadius(PitchRadius(part.Size))).Min;
    double coneFrom = -length;
    switch (point) {
    case TSetScrewPoint::Flat:
        EXPECT_NEAR(2.0 * endRadius, row.PointDiameter.Middle(), kTolerance);
        break;
    case TSetScrewPoint::Cone:
        EXPECT_NEAR(2.0 * endRadius, row.ConeTipDiameter, kTolerance);
        break;
    case TSetScrewPoint::Dog: {
        EXPECT_NEAR(2.0 * endRadius, row.PointDiameter.Middle(), kTolerance);
        coneFrom = ProbeRange(mesh, ZOf, AtRadius(endRadius)).Max;
        const TLimits& z =
            layout.SocketDepth == row.SocketDepthShort ? row.DogLengthShort : row.DogLengthLong;
        EXPECT_NEAR(coneFrom + length, z.Middle(), kTolerance);
        break;
    }
    case TSetScrewPoint::Cup: {
        EXPECT_NEAR(2.0 * endRadius, row.CupDiameter.Middle(), kTolerance);
        // The hollow: a cone of 120° from the rim up to its apex on the axis.
        const double apex = ProbeRange(mesh, ZOf, OnAxis).Min;
        EXPECT_NEAR(2.0 * DegreesFromAxis(0.0, apex, endRadius, -length), 120.0, 1e-2);
        break;
    }
    }
    // Short screws have the shallower socket, and their cone and cup points 120°.
    const bool isShort = layout.SocketDepth == row.SocketDepthShort;
    if (length <= row.ShortUpTo) {
        EXPECT_TRUE(isShort);
    }
    const bool blunt = isShort && (point == TSetScrewPoint::Cone || point == TSetScrewPoint::Cup);
    const double degrees = blunt ? 120.0 : 90.0;
    EXPECT_NEAR(2.0 * DegreesFromAxis(endRadius, coneFrom, PitchRadius(part.Size), pointTop),
                degrees, 1e-2);
}
INSTANTIATE_TEST_SUITE_P(
    SetScrews, SetScrewSolid,
    testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso4026, TIsoStandardId::Iso4027,
                                       TIsoStandardId::Iso4028, TIsoStandardId::Iso4029})),
    [](const auto& info) { return info.param.Label; });

class ThreadedRodSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(ThreadedRodSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoThreadedRod(part, kSegments);
    CheckSolid(mesh, 0, IsoFileStem(part));
    const double length = *part.Length;
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, 0.0, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Min, -length, kTolerance);
    // Both ends' faces out to d1, chamfered at 45° to d2, the whole length between.
    const double chamfer = PitchRadius(part.Size) - MinorRadius(part.Size);
    for (const double end : {0.0, -length})
        EXPECT_NEAR(ProbeRange(mesh, RadiusOf, AtHeight(end)).Max, MinorRadius(part.Size),
                    kTolerance);
    const TProbeRange thread = ProbeRange(mesh, ZOf, AtRadius(PitchRadius(part.Size)));
    EXPECT_NEAR(thread.Max, -chamfer, kTolerance);
    EXPECT_NEAR(thread.Min, chamfer - length, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, RadiusOf).Max, PitchRadius(part.Size), kTolerance);
}
INSTANTIATE_TEST_SUITE_P(Din976, ThreadedRodSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Din976})),
                         [](const auto& info) { return info.param.Label; });

class NylocNutSolid : public testing::TestWithParam<TIsoSolidCase> {};
TEST_P(NylocNutSolid, MeasuresAsItsTableSaysInTwoBodies)
{
    const TIsoPart& part = GetParam().Part;
    const TNylocBodies bodies = BuildIsoNylocNut(part, Plain());
    CheckSolid(bodies.Metal, 1, IsoFileStem(part) + " metal");
    CheckSolid(bodies.Ring, 1, IsoFileStem(part) + " ring");
    const TNylocNutRow& row = *FindNylocNutRow(part.Size);
    const TMesh& metal = bodies.Metal;
    ExpectAcrossFlats(metal, row.AcrossFlats);
    EXPECT_NEAR(ProbeRange(metal, ZOf).Max, row.Height.Middle(), kTolerance);
    EXPECT_NEAR(2.0 * ProbeRange(metal, RadiusOf, AtHeight(0.0)).Max, row.BearingDiameter,
                kTolerance);
    // The metal part is bored at D2 up to m, countersunk from da on the bearing face.
    EXPECT_NEAR(ProbeRange(metal, ZOf, AtRadius(PitchRadius(part.Size))).Max, row.MetalHeight,
                kTolerance);
    EXPECT_NEAR(2.0 * ProbeRange(metal, RadiusOf, AtHeight(0.0)).Min,
                row.CountersinkDiameter.Middle(), kTolerance);

    // The ring: its bore at D1, from just above m up to just under the lip, in the pocket.
    const TNylocRing ring = NylocRing(row);
    const TMesh& nylon = bodies.Ring;
    EXPECT_NEAR(ProbeRange(nylon, RadiusOf).Min, MinorRadius(part.Size), kTolerance);
    EXPECT_NEAR(ProbeRange(nylon, RadiusOf).Max, ring.OuterRadius, kTolerance);
    EXPECT_NEAR(ProbeRange(nylon, ZOf).Min, row.MetalHeight + kNylocRingClearance, kTolerance);
    EXPECT_NEAR(ProbeRange(nylon, ZOf).Max, ring.LipBottomZ - kNylocRingClearance, kTolerance);
    // The pocket round it, and the lip over it opening wider than d.
    const auto inCollar = [&](const TPoint3& p) { return p.Z > row.MetalHeight + kOnFace; };
    EXPECT_NEAR(ProbeRange(metal, RadiusOf, inCollar).Min, ring.LipRadius, kTolerance);
    EXPECT_GT(ring.LipRadius, 0.5 * part.Size);
    EXPECT_NEAR(ProbeRange(metal, ZOf, AtRadius(ring.PocketRadius)).Max, ring.LipBottomZ,
                kTolerance);
    EXPECT_NEAR(ring.PocketRadius - ring.OuterRadius, kNylocRingClearance, 1e-12);
}
INSTANTIATE_TEST_SUITE_P(Iso7040, NylocNutSolid,
                         testing::ValuesIn(IsoSolidCasesOf({TIsoStandardId::Iso7040})),
                         [](const auto& info) { return info.param.Label; });

TEST(MoreIsoSolids, RefuseOtherStandardsSegmentsOutOfRangeAndTooShortSetScrews)
{
    const TIsoPart nut = ParseIsoName("ISO4161-M10");
    EXPECT_THROW_MSG(BuildIsoNylocNut(nut, Plain()), ESolidError,
                     "ISO4161-M10: the nut with a nylon insert does not build ISO 4161 parts");
    TSolidOptions few;
    few.Segments = 5;
    EXPECT_THROW_MSG(BuildIsoFlangeNut(nut, few), ESolidError,
                     "ISO4161-M10: cannot build a solid of 5 segments; the range is 6 to 720");
    EXPECT_THROW_MSG(BuildIsoThreadedRod(ParseIsoName("ISO4029-M8x10"), 60), ESolidError,
                     "ISO4029-M8x10: the threaded rod does not build ISO 4029 parts");
    // Past the name's checks, the builder still holds its own.
    const TIsoPart tooShort{&IsoStandard(TIsoStandardId::Iso4028), 8, 6.0};
    EXPECT_THROW_MSG(BuildIsoSetScrew(tooShort, 60), ESolidError,
                     "ISO4028-M8x6: no solid exists for length 6; its socket and point take "
                     "6.45 mm at the shortest");
    const TIsoPart shortest{&IsoStandard(TIsoStandardId::Iso4028), 8, 6.45};
    CheckSolid(BuildIsoSetScrew(shortest, 60), 0, "ISO4028-M8x6.45");
    const TIsoPart shortCup{&IsoStandard(TIsoStandardId::Iso4029), 24, 14.56};
    CheckSolid(BuildIsoSetScrew(shortCup, 60), 0, "ISO4029-M24x14.56");
}

TEST(MoreIsoSolids, HookFastenerCarriesTheShaftBelowTheHead)
{
    const TFastener countersunk = IsoHookFastener(ParseIsoName("ISO10642-M8x30"));
    EXPECT_EQ(countersunk.Name, "ISO10642-M8x30");
    EXPECT_EQ(countersunk.Type, TFastenerType::HexBolt);
    EXPECT_NEAR(countersunk.Dims.Length, 30.0 - 4.96, 1e-5);
    EXPECT_EQ(countersunk.Dims.Diameter, 8.0f);
    EXPECT_EQ(IsoHookFastener(ParseIsoName("ISO7040-M10")).Type, TFastenerType::Nut);
    EXPECT_EQ(IsoHookFastener(ParseIsoName("ISO7093-10")).Type, TFastenerType::Washer);
}

} // namespace

// The ISO solids pass the self-check, and what is measured on their meshes (distances between
// faces, radii of points) is what their standards' tables give, to 1e-3 mm.
#include "iso_solid_cases.h"
#include "mesh_probe.h"
#include "solid/iso/iso_solids.h"
#include "solid/solid.h"
#include "solid/solid_check.h"
#include "support/expect_throw_msg.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {

constexpr double kTolerance = 1e-3;

int GenusOf(const TIsoPart& part)
{
    return part.Standard->Kind == TIsoPartKind::Screw ? 0 : 1;
}

// The shaft: the plain shank at d where the standard leaves one, the thread's full length b
// at the pitch diameter, the run-out of two pitches between them, the flat end at -l.
void ExpectShaftOfTheStandard(const TMesh& mesh, const TIsoPart& part)
{
    const double length = *part.Length;
    const double pitch = CoarsePitch(part.Size);
    const double pitchRadius = 0.5 * (part.Size - 0.75 * std::sqrt(3.0) / 2.0 * pitch);
    EXPECT_NEAR(-ProbeRange(mesh, ZOf).Min, length, kTolerance);
    const double threadTop = ProbeRange(mesh, ZOf, [&](const TPoint3& p) {
                                 return std::fabs(RadiusOf(p) - pitchRadius) < kOnFace;
                             }).Max;
    const double shankBottom = ProbeRange(mesh, ZOf, [&](const TPoint3& p) {
                                   return std::fabs(RadiusOf(p) - 0.5 * part.Size) < kOnFace;
                               }).Min;
    EXPECT_NEAR(shankBottom - threadTop, 2.0 * pitch, kTolerance);
    // The thread lengths of the standards' rules, each written out from its table.
    double thread = length - 2.0 * pitch; // threaded to the head, the run-out under it
    if (part.Standard->Id == TIsoStandardId::Iso4014)
        thread = Iso4014ThreadLength(part.Size, length);
    if (part.Standard->Id == TIsoStandardId::Iso4762) {
        const TSocketHeadRow& row = *FindSocketHeadRow(part.Size);
        if (length > row.FullyThreadedMax)
            thread = row.ThreadLength;
    }
    if (part.Standard->Id == TIsoStandardId::Iso1207) {
        const TCheeseHeadRow& row = *FindCheeseHeadRow(part.Size);
        if (length > row.FullyThreadedMax)
            thread = row.ThreadLength;
    }
    EXPECT_NEAR(length + threadTop, thread, kTolerance);
    const double shank = length - thread - 2.0 * pitch;
    EXPECT_NEAR(-shankBottom, shank, kTolerance);
    if (shank > kTolerance) {
        const auto below = [](const TPoint3& p) { return p.Z < -kOnFace; };
        EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf, below).Max, part.Size, kTolerance);
    }
}

class IsoHexScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(IsoHexScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoHexScrew(part, kDefaultSolidSegments);
    CheckSolid(mesh, GenusOf(part), IsoFileStem(part));

    const THexHeadRow& head = *FindHexHeadRow(part.Size);
    for (double halfWidth : HalfWidthsAcross(mesh))
        EXPECT_NEAR(2.0 * halfWidth, head.AcrossFlats, kTolerance);
    // Sharp corners: across corners s·2/√3, more than the standard's minimum e.
    const TProbeRange radii = ProbeRange(mesh, RadiusOf);
    EXPECT_NEAR(2.0 * radii.Max, head.AcrossFlats * 2.0 / std::sqrt(3.0), kTolerance);
    EXPECT_GT(2.0 * radii.Max, head.AcrossCornersMin);
    const TProbeRange heights = ProbeRange(mesh, ZOf);
    EXPECT_NEAR(heights.Max, head.HeadHeight, kTolerance);

    // The washer face: the bearing face's outer edge, and the hexagon's underside above it.
    const auto onBearingFace = [](const TPoint3& p) { return std::fabs(p.Z) < kOnFace; };
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf, onBearingFace).Max, head.WasherFaceDiameter,
                kTolerance);
    const double faceRadius = 0.5 * head.WasherFaceDiameter;
    EXPECT_NEAR(
        ProbeRange(mesh, ZOf, [&](const TPoint3& p) { return RadiusOf(p) > faceRadius + kOnFace; })
            .Min,
        head.WasherFaceHeight.Middle(), kTolerance);

    ExpectShaftOfTheStandard(mesh, part);
}

INSTANTIATE_TEST_SUITE_P(Iso4014, IsoHexScrewSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso4014)),
                         [](const auto& info) { return info.param.Label; });
INSTANTIATE_TEST_SUITE_P(Iso4017, IsoHexScrewSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso4017)),
                         [](const auto& info) { return info.param.Label; });

class IsoSocketScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(IsoSocketScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoSocketScrew(part, kDefaultSolidSegments);
    CheckSolid(mesh, GenusOf(part), IsoFileStem(part));

    const TSocketHeadRow& head = *FindSocketHeadRow(part.Size);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf).Max, head.HeadDiameter, kTolerance);
    EXPECT_NEAR(ProbeRange(mesh, ZOf).Max, head.HeadHeight, kTolerance);
    // The socket: inside the head's top, its flats and corners; its floor t below the top.
    const double outer = 0.5 * head.HeadDiameter;
    const auto inSocket = [&](const TPoint3& p) {
        return p.Z > kOnFace && RadiusOf(p) < outer - kOnFace;
    };
    TMesh socket;
    for (const TPoint3& p : mesh.Points)
        if (inSocket(p))
            socket.Points.push_back(p);
    for (double halfWidth : HalfWidthsAcross(socket))
        EXPECT_NEAR(2.0 * halfWidth, head.SocketWidth, kTolerance);
    EXPECT_NEAR(head.HeadHeight - ProbeRange(socket, ZOf).Min, head.SocketDepth, kTolerance);
    ExpectShaftOfTheStandard(mesh, part);
}

INSTANTIATE_TEST_SUITE_P(Iso4762, IsoSocketScrewSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso4762)),
                         [](const auto& info) { return info.param.Label; });

class IsoCheeseScrewSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(IsoCheeseScrewSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoCheeseScrew(part, kDefaultSolidSegments);
    CheckSolid(mesh, GenusOf(part), IsoFileStem(part));

    const TCheeseHeadRow& head = *FindCheeseHeadRow(part.Size);
    const auto inHead = [](const TPoint3& p) { return p.Z > kOnFace; };
    const TProbeRange headRadii = ProbeRange(mesh, RadiusOf, inHead);
    EXPECT_NEAR(2.0 * headRadii.Max, head.HeadDiameter, kTolerance);
    // A straight cylinder: every point of the head lies on it, the slot's floor and walls too.
    EXPECT_NEAR(2.0 * headRadii.Min, head.HeadDiameter, kTolerance);
    const double top = ProbeRange(mesh, ZOf).Max;
    EXPECT_NEAR(top, head.HeadHeight, kTolerance);
    // The slot along x: its walls the planes |y| = n/2, the nearest the top face's points come
    // to the x axis; its floor t below the top, where the head's points across the slot lie.
    const auto onTop = [&](const TPoint3& p) { return std::fabs(p.Z - top) < kOnFace; };
    const auto absY = [](const TPoint3& p) { return std::fabs(static_cast<double>(p.Y)); };
    EXPECT_NEAR(2.0 * ProbeRange(mesh, absY, onTop).Min, head.SlotWidth, kTolerance);
    const auto inSlot = [&](const TPoint3& p) {
        return inHead(p) && absY(p) < 0.5 * head.SlotWidth - kOnFace;
    };
    const TProbeRange slotFloor = ProbeRange(mesh, ZOf, inSlot);
    EXPECT_NEAR(top - slotFloor.Max, head.SlotDepth, kTolerance);
    EXPECT_NEAR(top - slotFloor.Min, head.SlotDepth, kTolerance);
    ExpectShaftOfTheStandard(mesh, part);
}

INSTANTIATE_TEST_SUITE_P(Iso1207, IsoCheeseScrewSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso1207)),
                         [](const auto& info) { return info.param.Label; });

class IsoHexNutSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(IsoHexNutSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoHexNut(part, kDefaultSolidSegments);
    CheckSolid(mesh, GenusOf(part), IsoFileStem(part));

    const THexNutRow& nut = *FindHexNutRow(part.Size);
    for (double halfWidth : HalfWidthsAcross(mesh))
        EXPECT_NEAR(2.0 * halfWidth, nut.AcrossFlats, kTolerance);
    const TProbeRange heights = ProbeRange(mesh, ZOf);
    EXPECT_NEAR(heights.Min, 0.0, kTolerance);
    EXPECT_NEAR(heights.Max, nut.Height.Middle(), kTolerance);
    // Each face: the countersink's mouth inside, the chamfer's circle dw outside.
    for (double faceZ : {0.0, nut.Height.Middle()}) {
        const TProbeRange face = ProbeRange(
            mesh, RadiusOf, [&](const TPoint3& p) { return std::fabs(p.Z - faceZ) < kOnFace; });
        EXPECT_NEAR(2.0 * face.Min, nut.CountersinkDiameter.Middle(), kTolerance) << faceZ;
        EXPECT_NEAR(2.0 * face.Max, nut.BearingDiameter, kTolerance) << faceZ;
    }
    // The bore at the thread's pitch diameter D2.
    const double pitch = CoarsePitch(part.Size);
    EXPECT_NEAR(2.0 * ProbeRange(mesh, RadiusOf).Min,
                part.Size - 0.75 * std::sqrt(3.0) / 2.0 * pitch, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Iso4032, IsoHexNutSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso4032)),
                         [](const auto& info) { return info.param.Label; });

class IsoWasherSolid : public testing::TestWithParam<TIsoSolidCase> {};

TEST_P(IsoWasherSolid, MeasuresAsItsTableSays)
{
    const TIsoPart& part = GetParam().Part;
    const TMesh mesh = BuildIsoWasher(part, kDefaultSolidSegments);
    CheckSolid(mesh, GenusOf(part), IsoFileStem(part));

    const TPlainWasherRow& washer = *FindPlainWasherRow(part.Size);
    ExpectWasherOfRow(mesh, washer, kTolerance);

    // ISO 7090's chamfer takes h/4 off the outer edge of the top face, down and in.
    const double chamfer =
        part.Standard->Id == TIsoStandardId::Iso7090 ? 0.25 * washer.Thickness : 0.0;
    const double outer = 0.5 * washer.OuterDiameter;
    EXPECT_NEAR(
        ProbeRange(mesh, ZOf,
                   [&](const TPoint3& p) { return std::fabs(RadiusOf(p) - outer) < kOnFace; })
            .Max,
        washer.Thickness - chamfer, kTolerance);
    EXPECT_NEAR(
        ProbeRange(mesh, RadiusOf,
                   [&](const TPoint3& p) { return std::fabs(p.Z - washer.Thickness) < kOnFace; })
            .Max,
        outer - chamfer, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Iso7089, IsoWasherSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso7089)),
                         [](const auto& info) { return info.param.Label; });
INSTANTIATE_TEST_SUITE_P(Iso7090, IsoWasherSolid,
                         testing::ValuesIn(IsoSolidCases(TIsoStandardId::Iso7090)),
                         [](const auto& info) { return info.param.Label; });

TEST(IsoSolids, PassTheSelfCheckAtEverySegmentCount)
{
    for (int segments : {kMinSolidSegments, 7, 61, kMaxSolidSegments}) {
        SCOPED_TRACE(segments);
        for (const char* name : {"ISO4014-M24x240", "ISO4017-M3x5"})
            CheckSolid(BuildIsoHexScrew(ParseIsoName(name), segments), 0, name);
        CheckSolid(BuildIsoSocketScrew(ParseIsoName("ISO4762-M3x5"), segments), 0, "ISO4762-M3x5");
        CheckSolid(BuildIsoCheeseScrew(ParseIsoName("ISO1207-M3x4"), segments), 0, "ISO1207-M3x4");
        CheckSolid(BuildIsoHexNut(ParseIsoName("ISO4032-M3"), segments), 1, "ISO4032-M3");
        CheckSolid(BuildIsoWasher(ParseIsoName("ISO7090-5"), segments), 1, "ISO7090-5");
    }
}

TEST(IsoSolids, RefuseAnotherPartAndSegmentsOutOfRange)
{
    EXPECT_THROW_MSG(BuildIsoHexScrew(ParseIsoName("ISO4762-M10x35"), 60), ESolidError,
                     "ISO4762-M10x35: the hexagon head screw does not build ISO 4762 parts");
    EXPECT_THROW_MSG(BuildIsoSocketScrew(ParseIsoName("ISO4017-M10x35"), 60), ESolidError,
                     "ISO4017-M10x35: the socket head cap screw does not build ISO 4017 parts");
    EXPECT_THROW_MSG(BuildIsoCheeseScrew(ParseIsoName("ISO4762-M10x35"), 60), ESolidError,
                     "ISO4762-M10x35: the slotted cheese head screw does not build ISO 4762 parts");
    EXPECT_THROW_MSG(BuildIsoHexNut(ParseIsoName("ISO7089-10"), 60), ESolidError,
                     "ISO7089-10: the hexagon nut does not build ISO 7089 parts");
    EXPECT_THROW_MSG(BuildIsoWasher(ParseIsoName("ISO4032-M10"), 60), ESolidError,
                     "ISO4032-M10: the washer does not build ISO 4032 parts");
    EXPECT_THROW_MSG(BuildIsoHexScrew(ParseIsoName("ISO4017-M10x35"), 5), ESolidError,
                     "ISO4017-M10x35: cannot build a solid of 5 segments; the range is 6 to 720");
    EXPECT_THROW_MSG(BuildIsoWasher(ParseIsoName("ISO7089-10"), 721), ESolidError,
                     "ISO7089-10: cannot build a solid of 721 segments; the range is 6 to 720");
}

} // namespace

// Every drawn standard part's exact STEP solid read back by Open CASCADE: one valid closed
// solid for each of its bodies, named as given, in millimetres, of the volume worked out from
// the standard's table and of the plain mesh solid's volume within its chord error; screws at
// their shortest and longest standard lengths.
#include "formats/part_bodies.h"
#include "occt_step_reader.h"
#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solid.h"
#include "solid/iso/iso_solids.h"
#include "solid/mesh_measures.h"
#include "solid/solid_error.h"
#include "standard/iso_more_standards.h"
#include "standard/iso_more_tables.h"
#include "standard/iso_standards.h"
#include "step/iso_breps.h"
#include "step/iso_step_file.h"
#include "support/temp_dir.h"
#include "thread/iso_thread.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>
#include <ostream>

namespace {

constexpr double kPi = std::numbers::pi;

struct TIsoStepCase {
    TIsoPart Part;
    std::string Label; // "ISO4017_M10x35"
};

void PrintTo(const TIsoStepCase& stepCase, std::ostream* out)
{
    *out << stepCase.Label;
}

std::string CaseLabel(const TIsoPart& part)
{
    std::string label = IsoFileStem(part);
    for (char& c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return label;
}

std::vector<TIsoStepCase> IsoStepCases()
{
    std::vector<TIsoStepCase> cases;
    for (const TIsoStandardId id :
         {TIsoStandardId::Iso7089, TIsoStandardId::Iso7090, TIsoStandardId::Iso7093,
          TIsoStandardId::Iso4032, TIsoStandardId::Iso4161, TIsoStandardId::Iso4017,
          TIsoStandardId::Iso4014, TIsoStandardId::Iso4162, TIsoStandardId::Iso4762,
          TIsoStandardId::Iso1207, TIsoStandardId::Iso7040, TIsoStandardId::Iso10642,
          TIsoStandardId::Iso7380, TIsoStandardId::Iso4026, TIsoStandardId::Iso4027,
          TIsoStandardId::Iso4028, TIsoStandardId::Iso4029, TIsoStandardId::Din976}) {
        const TIsoStandard& standard = IsoStandard(id);
        for (const int size : standard.Sizes) {
            if (standard.Kind != TIsoPartKind::Screw) {
                const TIsoPart part{&standard, size, std::nullopt};
                cases.push_back({part, CaseLabel(part)});
                continue;
            }
            std::vector<double> lengths = StandardLengths(standard, size);
            // Rod is cut to any length from the window's shortest on, below its stock lengths.
            const double shortest = FindIsoLengthWindow(standard, size)->Shortest;
            if (shortest < lengths.front())
                lengths.insert(lengths.begin(), shortest);
            for (const double length : {lengths.front(), lengths.back()}) {
                const TIsoPart part{&standard, size, length};
                cases.push_back({part, CaseLabel(part)});
            }
        }
    }
    return cases;
}

// The removed volume of a chamfer cone at 30° to a face, from the circle of radius r out to a
// sharp hexagon of apothem a (r <= a): the height (rho - r) tan 30° integrated over the twelve
// half-flats, each a sector of angle π/6 from the flat's normal to a corner.
double HexChamferVolume(double a, double r)
{
    const double end = kPi / 6.0;
    const double sec = 1.0 / std::cos(end);
    const double tan = std::tan(end);
    const double secCubed = 0.5 * (sec * tan + std::log(sec + tan));
    const double halfFlat =
        a * a * a / 3.0 * secCubed - r * a * a / 2.0 * tan + r * r * r / 6.0 * end;
    return 12.0 * std::tan(kPi / 6.0) * halfFlat;
}

double HexagonArea(double apothem)
{
    return 2.0 * std::sqrt(3.0) * apothem * apothem;
}

double Frustum(double r1, double r2, double height)
{
    return kPi * height / 3.0 * (r1 * r1 + r1 * r2 + r2 * r2);
}

double WasherVolume(const TIsoPart& part)
{
    const bool large = part.Standard->Id == TIsoStandardId::Iso7093;
    const TPlainWasherRow& row =
        large ? *FindLargeWasherRow(part.Size) : *FindPlainWasherRow(part.Size);
    const double r = 0.5 * row.InnerDiameter;
    const double outer = 0.5 * row.OuterDiameter;
    const double h = row.Thickness;
    double volume = kPi * (outer * outer - r * r) * h;
    if (part.Standard->Id == TIsoStandardId::Iso7090) {
        // The chamfer's triangle of legs h / 4, turned about the axis at its centroid (Pappus).
        const double c = 0.25 * h;
        volume -= 2.0 * kPi * (outer - c / 3.0) * 0.5 * c * c;
    }
    return volume;
}

// A nut's bore of D2 over its height m, with a 90° countersink from da at each face (or at the
// bearing face only): as deep as it is wide.
double BoreVolume(const TIsoPart& part, TLimits countersinkDiameter, double m, int countersinks = 2)
{
    const double bore = 0.5 * BasicDiameters(part.Size, CoarsePitch(part.Size)).Pitch;
    const double mouth = 0.5 * countersinkDiameter.Middle();
    const double sink = mouth - bore;
    const double countersink = Frustum(mouth, bore, sink) - kPi * bore * bore * sink;
    return kPi * bore * bore * m + countersinks * countersink;
}

double NutVolume(const TIsoPart& part)
{
    const THexNutRow& row = *FindHexNutRow(part.Size);
    const double a = 0.5 * row.AcrossFlats;
    const double m = row.Height.Middle();
    return HexagonArea(a) * m - 2.0 * HexChamferVolume(a, 0.5 * row.BearingDiameter) -
           BoreVolume(part, row.CountersinkDiameter, m);
}

// ISO 7040's metal nut and its nylon ring, each body's volume. The standard draws neither the
// pocket nor the ring: the pocket's wall lies halfway between the nominal diameter and the flats,
// the lip's opening halfway between the nominal diameter and the pocket's wall, the lip a tenth
// of the collar (h - m) thick; the ring's bore is D1 and it stays kNylocRingClearance clear of
// the pocket's floor, wall and lip.
std::vector<double> NylocVolumes(const TIsoPart& part)
{
    const TNylocNutRow& row = *FindNylocNutRow(part.Size);
    const double a = 0.5 * row.AcrossFlats;
    const double h = row.Height.Middle();
    const double m = row.MetalHeight;
    const double pocket = 0.5 * (0.5 * part.Size + a);
    const double lip = 0.5 * (0.5 * part.Size + pocket);
    const double lipThickness = 0.1 * (h - m);
    const double metal = HexagonArea(a) * h - 2.0 * HexChamferVolume(a, 0.5 * row.BearingDiameter) -
                         BoreVolume(part, row.CountersinkDiameter, m, 1) -
                         kPi * pocket * pocket * (h - m - lipThickness) -
                         kPi * lip * lip * lipThickness;
    const double c = kNylocRingClearance;
    const double minor = 0.5 * BasicDiameters(part.Size, CoarsePitch(part.Size)).Minor;
    const double outer = pocket - c;
    const double nylon = kPi * (outer * outer - minor * minor) * (h - m - lipThickness - 2.0 * c);
    return {metal, nylon};
}

// A flange of dc, c thick, under the hexagon chamfered at its top from the circle touching
// its flats.
double FlangedHexVolume(double acrossFlats, double flangeDiameter, double flangeThickness,
                        double top)
{
    const double a = 0.5 * acrossFlats;
    const double rim = 0.5 * flangeDiameter;
    return kPi * rim * rim * flangeThickness + HexagonArea(a) * (top - flangeThickness) -
           HexChamferVolume(a, a);
}

// The shaft from the layout the plain solid draws: frusta and cylinders.
double ShaftVolume(const TIsoPart& part)
{
    const TIsoShaftLayout s = IsoShaftLayout(part);
    return Frustum(s.TipRadius, s.ThreadRadius, s.TipTopZ + s.Length) +
           kPi * s.ThreadRadius * s.ThreadRadius * (s.ThreadTopZ - s.TipTopZ) +
           Frustum(s.ThreadRadius, s.ShankRadius, s.ShankBottomZ - s.ThreadTopZ) +
           kPi * s.ShankRadius * s.ShankRadius * -s.ShankBottomZ;
}

// ISO 1207: the cylinder of dk and k less the slot, n wide and t deep, across the head's
// circle: the strip |y| < n/2 of the disc.
double CheeseScrewVolume(const TIsoPart& part)
{
    const TCheeseHeadRow& row = *FindCheeseHeadRow(part.Size);
    const double r = 0.5 * row.HeadDiameter;
    const double h = 0.5 * row.SlotWidth;
    const double strip = 2.0 * (h * std::sqrt(r * r - h * h) + r * r * std::asin(h / r));
    return ShaftVolume(part) + kPi * r * r * row.HeadHeight - strip * row.SlotDepth;
}

double SocketVolume(double width, double depth)
{
    return HexagonArea(0.5 * width) * depth;
}

// The 90° cone from d at z = -k to dk in the top face, the shaft of l - k below it.
double CountersunkScrewVolume(const TIsoPart& part)
{
    const TCountersunkHeadRow& row = *FindCountersunkHeadRow(part.Size);
    TIsoPart shaft = part;
    shaft.Length = *part.Length - row.HeadHeight;
    return ShaftVolume(shaft) + Frustum(0.5 * part.Size, 0.5 * row.HeadDiameter, row.HeadHeight) -
           SocketVolume(row.SocketWidth, row.SocketDepth);
}

// The side of dk up to where the sphere of rf through the flat top's edge (dL at k) meets it,
// and the sphere's slice above: π ∫ (rf² - (z - centre)²) dz.
double ButtonHeadScrewVolume(const TIsoPart& part)
{
    const TButtonHeadRow& row = *FindButtonHeadRow(part.Size);
    const double rf = row.DomeRadius;
    const double outer = 0.5 * row.HeadDiameter;
    const double top = 0.5 * row.TopDiameter;
    const double centre = row.HeadHeight - std::sqrt(rf * rf - top * top);
    const double rim = centre + std::sqrt(rf * rf - outer * outer);
    const double below = rim - centre;
    const double above = row.HeadHeight - centre;
    const double dome =
        kPi * (rf * rf * (above - below) - (above * above * above - below * below * below) / 3.0);
    return ShaftVolume(part) + kPi * outer * outer * rim + dome -
           SocketVolume(row.SocketWidth, row.SocketDepth);
}

// The thread at d2 between a 45° chamfer from d1 at the upper end (z = 0) and the lower end's
// chamfer of `slope` from `end` at `endZ`; a dog of `end` below that down to the length.
double HeadlessVolume(const TIsoPart& part, double end, double endZ, double slope)
{
    const TThreadDiameters basic = BasicDiameters(part.Size, CoarsePitch(part.Size));
    const double thread = 0.5 * basic.Pitch;
    const double tip = 0.5 * basic.Minor;
    const double upper = thread - tip;
    const double lower = (thread - end) / slope;
    const double dog = endZ + *part.Length;
    return Frustum(tip, thread, upper) + kPi * thread * thread * (-endZ - lower - upper) +
           Frustum(end, thread, lower) + kPi * end * end * dog;
}

double SetScrewVolume(const TIsoPart& part)
{
    const TSetScrewRow& row = *FindSetScrewRow(part.Size);
    const TSetScrewPoint point = *SetScrewPointOf(part.Standard->Id);
    const double l = *part.Length;
    // The standard's short screws, as their table's step says, take the short socket and point.
    const bool isShort = l <= row.ShortUpTo;
    const double depth = isShort ? row.SocketDepthShort : row.SocketDepthLong;
    const double bluntDegrees = isShort ? 120.0 : 90.0;
    const double socket = SocketVolume(row.SocketWidth, depth);
    const double sharp = std::tan(kPi / 4.0);
    const double blunt = std::tan(0.5 * bluntDegrees * kPi / 180.0);
    switch (point) {
    case TSetScrewPoint::Flat:
        return HeadlessVolume(part, 0.5 * row.PointDiameter.Middle(), -l, sharp) - socket;
    case TSetScrewPoint::Cone:
        return HeadlessVolume(part, 0.5 * row.ConeTipDiameter, -l, blunt) - socket;
    case TSetScrewPoint::Dog: {
        const double z = (isShort ? row.DogLengthShort : row.DogLengthLong).Middle();
        return HeadlessVolume(part, 0.5 * row.PointDiameter.Middle(), z - l, sharp) - socket;
    }
    case TSetScrewPoint::Cup: {
        // The hollow: a cone of 120° from the rim of dz up to its apex.
        const double rim = 0.5 * row.CupDiameter.Middle();
        const double hollow = kPi * rim * rim * (rim / std::tan(kPi / 3.0)) / 3.0;
        return HeadlessVolume(part, rim, -l, blunt) - hollow - socket;
    }
    }
    return 0.0;
}

double ExactIsoVolume(const TIsoPart& part)
{
    if (SetScrewPointOf(part.Standard->Id))
        return SetScrewVolume(part);
    switch (part.Standard->Id) {
    case TIsoStandardId::Iso1207:
        return CheeseScrewVolume(part);
    case TIsoStandardId::Iso10642:
        return CountersunkScrewVolume(part);
    case TIsoStandardId::Iso7380:
        return ButtonHeadScrewVolume(part);
    case TIsoStandardId::Din976: {
        const double tip = 0.5 * BasicDiameters(part.Size, CoarsePitch(part.Size)).Minor;
        return HeadlessVolume(part, tip, -*part.Length, 1.0);
    }
    case TIsoStandardId::Iso4032:
        return NutVolume(part);
    case TIsoStandardId::Iso4161: {
        const TFlangeNutRow& row = *FindFlangeNutRow(part.Size);
        const double m = row.Height.Middle();
        return FlangedHexVolume(row.AcrossFlats, row.FlangeDiameter, row.FlangeThickness, m) -
               BoreVolume(part, row.CountersinkDiameter, m);
    }
    case TIsoStandardId::Iso4162: {
        const TFlangeBoltRow& row = *FindFlangeBoltRow(part.Size);
        return ShaftVolume(part) + FlangedHexVolume(row.AcrossFlats, row.FlangeDiameter,
                                                    row.FlangeThickness, row.HeadHeight);
    }
    case TIsoStandardId::Iso4014:
    case TIsoStandardId::Iso4017: {
        const THexHeadRow& row = *FindHexHeadRow(part.Size);
        const double a = 0.5 * row.AcrossFlats;
        const double c = row.WasherFaceHeight.Middle();
        const double face = 0.5 * row.WasherFaceDiameter;
        return ShaftVolume(part) + kPi * face * face * c + HexagonArea(a) * (row.HeadHeight - c) -
               HexChamferVolume(a, a);
    }
    case TIsoStandardId::Iso4762: {
        const TSocketHeadRow& row = *FindSocketHeadRow(part.Size);
        const double r = 0.5 * row.HeadDiameter;
        return ShaftVolume(part) + kPi * r * r * row.HeadHeight -
               HexagonArea(0.5 * row.SocketWidth) * row.SocketDepth;
    }
    default:
        return WasherVolume(part);
    }
}

// Each body's volume: one body but ISO 7040's.
std::vector<double> ExactBodyVolumes(const TIsoPart& part)
{
    if (part.Standard->Id == TIsoStandardId::Iso7040)
        return NylocVolumes(part);
    return {ExactIsoVolume(part)};
}

TMesh PlainMeshSolid(const TIsoPart& part)
{
    TSolidOptions options;
    options.Segments = kMaxSolidSegments;
    switch (part.Standard->Id) {
    case TIsoStandardId::Iso4014:
    case TIsoStandardId::Iso4017:
        return BuildIsoHexScrew(part, kMaxSolidSegments);
    case TIsoStandardId::Iso4762:
        return BuildIsoSocketScrew(part, kMaxSolidSegments);
    case TIsoStandardId::Iso1207:
        return BuildIsoCheeseScrew(part, kMaxSolidSegments);
    case TIsoStandardId::Iso4032:
        return BuildIsoHexNut(part, kMaxSolidSegments);
    case TIsoStandardId::Iso7093:
        return BuildIsoLargeWasher(part, kMaxSolidSegments);
    case TIsoStandardId::Iso4161:
        return BuildIsoFlangeNut(part, options);
    case TIsoStandardId::Iso4162:
        return BuildIsoFlangeBolt(part, options);
    case TIsoStandardId::Iso10642:
        return BuildIsoCountersunkScrew(part, options);
    case TIsoStandardId::Iso7380:
        return BuildIsoButtonHeadScrew(part, options);
    case TIsoStandardId::Iso4026:
    case TIsoStandardId::Iso4027:
    case TIsoStandardId::Iso4028:
    case TIsoStandardId::Iso4029:
        return BuildIsoSetScrew(part, kMaxSolidSegments);
    case TIsoStandardId::Din976:
        return BuildIsoThreadedRod(part, kMaxSolidSegments);
    default:
        return BuildIsoWasher(part, kMaxSolidSegments);
    }
}

// The plain mesh solid's bodies, as the part's files hold them.
std::vector<TMesh> PlainMeshBodies(const TIsoPart& part)
{
    TSolidOptions options;
    options.Segments = kMaxSolidSegments;
    if (IsoBodyCount(part) > 1)
        return BuildIsoBodies(part, options, std::nullopt);
    std::vector<TMesh> bodies;
    bodies.push_back(PlainMeshSolid(part));
    return bodies;
}

// The product of the part: named by its designation, each body's solid as the part's other
// files name the body.
TStepProduct ProductOf(const TIsoPart& part, const std::string& name)
{
    TStepProduct product{name, "", IsoFileStem(part) + ".stp"};
    for (const TBodyInfo& body : StandardBodies(part.Standard->Id))
        product.BodyNames.push_back(body.Name);
    return product;
}

class IsoStep : public testing::TestWithParam<TIsoStepCase> {};

TEST_P(IsoStep, ReadsBackAsOneValidClosedSolidPerBodyOfTheExactVolume)
{
    const TIsoPart& part = GetParam().Part;
    ASSERT_TRUE(HasExactIsoStep(part));
    const std::string name = IsoDesignation(part);
    TTempDir dir;
    const std::string path = dir.File("part.stp");
    TStringSink sink;
    const TStepProduct product = ProductOf(part, name);
    WriteExactIsoStep(part, product, sink);
    WriteFileText(path, sink.Take());
    const TStepReadBack back = ReadStepFile(path);
    EXPECT_TRUE(back.Read) << back.Faults;
    EXPECT_EQ(back.Warnings, "");
    EXPECT_LE(back.MaxTolerance, 1e-7);
    const std::vector<double> exact = ExactBodyVolumes(part);
    EXPECT_EQ(back.Solids, static_cast<int>(exact.size()));
    EXPECT_EQ(back.Shells, static_cast<int>(exact.size()));
    EXPECT_TRUE(back.Valid);
    EXPECT_EQ(back.FreeEdges, 0);
    ASSERT_EQ(back.EachSolid.size(), exact.size());
    for (std::size_t b = 0; b < exact.size(); ++b) {
        SCOPED_TRACE("body " + std::to_string(b));
        EXPECT_TRUE(back.EachSolid[b].Valid);
        EXPECT_EQ(back.EachSolid[b].FreeEdges, 0);
        EXPECT_NEAR(back.EachSolid[b].Volume / exact[b], 1.0, 1e-6)
            << back.EachSolid[b].Volume << " against " << exact[b];
    }
    const double total = std::accumulate(exact.begin(), exact.end(), 0.0);
    EXPECT_NEAR(back.Volume / total, 1.0, 1e-6) << back.Volume << " against " << total;
    EXPECT_EQ(back.ProductName, name);
    EXPECT_EQ(back.SolidNames,
              product.BodyNames.empty() ? std::vector<std::string>{name} : product.BodyNames);
    EXPECT_EQ(back.LengthUnit, "millimetre");
}

// As for the table's parts: the mesh's chords cut inside the curved surfaces by at most the
// sagitta's share of each circle, 1 - sin(x) / x of its area for a step of x.
// As for the table's parts: the mesh's chords cut inside the curved surfaces by at most the
// sagitta's share of each circle, 1 - sin(x) / x of its area for a step of x; body by body.
TEST_P(IsoStep, HasThePlainMeshSolidsVolumeWithinItsChordError)
{
    const TIsoPart& part = GetParam().Part;
    const std::vector<TMesh> meshes = PlainMeshBodies(part);
    const std::vector<double> exact = ExactBodyVolumes(part);
    TStringSink sink;
    WriteExactIsoStep(part, {"part", "", "part.stp"}, sink);
    TTempDir dir;
    WriteFileText(dir.File("part.stp"), sink.Take());
    const TStepReadBack back = ReadStepFile(dir.File("part.stp"));
    ASSERT_EQ(meshes.size(), exact.size());
    ASSERT_EQ(back.EachSolid.size(), exact.size());
    const double step = 2.0 * kPi / kMaxSolidSegments;
    const double chordShare = 1.0 - std::sin(step) / step;
    for (std::size_t b = 0; b < meshes.size(); ++b) {
        SCOPED_TRACE("body " + std::to_string(b));
        const TBoundingBox box = BoundingBox(meshes[b]);
        const double reach = std::max({box.Max.X, -box.Min.X, box.Max.Y, -box.Min.Y});
        const double cylinder = kPi * reach * reach * (box.Max.Z - box.Min.Z);
        EXPECT_NEAR(SignedVolume(meshes[b]), exact[b], 2.0 * chordShare * cylinder);
        // And the file's solid: the same frame, the same reach.
        EXPECT_NEAR(back.EachSolid[b].Volume, SignedVolume(meshes[b]), 2.0 * chordShare * cylinder);
    }
}

TEST_P(IsoStep, HasEveryEdgeOnItsCurveAndOnTheSurfacesOfItsFaces)
{
    for (const TBrep& brep : BuildIsoBreps(GetParam().Part)) {
        EXPECT_EQ(FindTopologyFault(brep), std::nullopt);
        EXPECT_EQ(FindGeometryFault(brep, 1e-11), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(Every, IsoStep, testing::ValuesIn(IsoStepCases()),
                         [](const testing::TestParamInfo<TIsoStepCase>& info) {
                             return info.param.Label;
                         });

// Every standard's parts are written as exact solids: a standard added without one would go to
// CAD users as a heavy mesh.
TEST(IsoStep, EveryStandardHasItsExactSolid)
{
    for (const TIsoStandard& standard : IsoStandards())
        EXPECT_TRUE(HasExactIsoStep({&standard, standard.Sizes.front(), std::nullopt}))
            << standard.SpacedCode();
}

// The nut's two bodies are no one solid.
TEST(IsoStep, BuildsAPartOfTwoBodiesOnlyAsTwoSolids)
{
    const TIsoPart nut{&IsoStandard(TIsoStandardId::Iso7040), 10, std::nullopt};
    EXPECT_EQ(BuildIsoBreps(nut).size(), 2u);
    EXPECT_THROW(BuildIsoBrep(nut), ESolidError);
}

// A set screw below its socket and point has no solid, exact or meshed; the shortest has
// both.
TEST(IsoStep, RefusesASetScrewShorterThanItsSocketAndPoint)
{
    const TIsoStandard& standard = IsoStandard(TIsoStandardId::Iso4029);
    const double shortest = ShortestIsoLength(standard, 3);
    EXPECT_EQ(FindTopologyFault(BuildIsoBrep({&standard, 3, shortest})), std::nullopt);
    try {
        BuildIsoBrep({&standard, 3, shortest - 0.01});
        FAIL() << "no error";
    } catch (const ESolidError& error) {
        EXPECT_NE(std::string(error.what()).find("at the shortest"), std::string::npos)
            << error.what();
    }
}

} // namespace

// The part value: made once with its thread and checked solid, for the table's parts and the
// standard parts alike; the bodies of a part of two, kept when it is turned to print.
#include "formats/output_format.h"
#include "formats/part_orientation.h"
#include "model/dimension_table.h"
#include "part/part.h"
#include "part/part_names.h"
#include "solid/mesh_measures.h"

#include <gtest/gtest.h>

namespace {

TMesh BodyOf(const TCheckedSolid& solid, const TBodyRange& range)
{
    const TMesh& mesh = solid.Mesh();
    TMesh body;
    body.Points.assign(mesh.Points.begin() + std::ptrdiff_t(range.FirstPoint),
                       mesh.Points.begin() + std::ptrdiff_t(range.FirstPoint + range.Points));
    const auto first = static_cast<std::uint32_t>(range.FirstPoint);
    for (std::size_t t = range.FirstTriangle; t < range.FirstTriangle + range.Triangles; ++t)
        body.Triangles.push_back({mesh.Triangles[t].A - first, mesh.Triangles[t].B - first,
                                  mesh.Triangles[t].C - first});
    return body;
}

// The nut with a nylon insert is one part of two bodies, each closed and of genus 1, plain and
// threaded; the part's measures are the bodies' together, its mass the steel nut's and the
// nylon ring's, also once it is turned to stand on the bed.
TEST(Part, TheNylocNutIsTwoCheckedBodies)
{
    for (const TThreadMode mode : {TThreadMode::Plain, TThreadMode::Iso}) {
        TThreadOptions thread;
        thread.Mode = mode;
        const TPart part = MakePart(StandardPartRequest(ParseIsoName("ISO7040-M10"), thread, 60));
        ASSERT_EQ(part.Solid.Bodies().size(), 2u);
        double volume = 0.0;
        std::size_t triangles = 0;
        std::vector<double> volumes;
        for (const TBodyRange& range : part.Solid.Bodies()) {
            const TMesh body = BodyOf(part.Solid, range);
            EXPECT_EQ(FindSolidFault(body, 1), std::nullopt);
            volumes.push_back(SignedVolume(body));
            volume += volumes.back();
            triangles += body.Triangles.size();
        }
        EXPECT_EQ(triangles, part.Solid.Mesh().Triangles.size());
        EXPECT_NEAR(part.Solid.Measures().Volume, volume, 1e-9 * volume);
        EXPECT_EQ(part.Thread.has_value(), mode == TThreadMode::Iso);
        // Steel of 7.85 g/cm³ and polyamide 6.6 of 1.14 g/cm³, the ring the smaller body.
        ASSERT_LT(volumes[1], volumes[0]);
        const double mass = (volumes[0] * 7.85 + volumes[1] * 1.14) / 1000.0;
        EXPECT_NEAR(part.Solid.Measures().Mass, mass, 1e-9 * mass);
        const std::shared_ptr<const TPart> turned =
            OrientedPart(std::make_shared<const TPart>(part), TOrientation::Print);
        EXPECT_NEAR(turned->Solid.Measures().Mass, mass, 1e-6 * mass);
    }
}

// Turned to stand on the bed, a standard part keeps its names, and a part of two bodies its two.
TEST(Part, TurnedToPrintAPartKeepsItsNamesAndBodies)
{
    const TOutputFormat& threeMf = *FindOutputFormat("3mf");
    const TOutput screw = MakeOutput(
        threeMf, StandardPartRequest(ParseIsoName("ISO10642-M8x30"), {}, 60), TOutputContext{});
    EXPECT_EQ(screw.Files.front().Name, "ISO10642-M8x30.3mf");
    ASSERT_TRUE(screw.Part->Standard);
    EXPECT_EQ(screw.Part->Solid.Measures().Box.Min.Z, 0.0f);
    EXPECT_EQ(PartDesignation(*screw.Part),
              "Hexagon socket countersunk head screw ISO 10642 - M8 x 30");

    TPartRequest nyloc = StandardPartRequest(ParseIsoName("ISO7040-M10"), {}, 60);
    const TOutput nut = MakeOutput(threeMf, nyloc, TOutputContext{});
    EXPECT_EQ(nut.Part->Solid.Bodies().size(), 2u);
}

// The thread is resolved once, for the part as it is built: the M12 socket bolt takes its
// size's coarse 1.75, though its record holds 1.25.
TEST(Part, ThePitchIsTheThreadsAsBuilt)
{
    TThreadOptions iso;
    iso.Mode = TThreadMode::Iso;
    const TFastener m12i = MakeFastener(*FindFastener("M12I"), 40.0f);
    EXPECT_EQ(PartPitch(MakePart({m12i, iso})), 1.75);
    EXPECT_EQ(PartPitch(MakePart({m12i, {}})), 1.25);
    iso.Clearance = 0.2;
    EXPECT_EQ(ClassText(MakePart({m12i, iso})), "6g, clearance 0.2 mm");
}

} // namespace

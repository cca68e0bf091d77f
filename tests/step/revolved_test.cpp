// Revolve's faces that close on the axis: a cone to its apex and a sphere to its pole, the ring
// before the apex or after it, each a valid solid of its exact volume as Open CASCADE reads it.
#include "occt_step_reader.h"
#include "step/brep_entities.h"
#include "step/revolved.h"
#include "step/step_product.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

struct TCapCase {
    std::string Label;
    std::vector<TProfileNode> Nodes;
    std::vector<TProfileStep> Steps;
    double Volume;
};

// r = 3, h = 4: a cone standing on its base and one hanging from it (the base a disc at the
// top), a hemisphere on its flat face and one under it, and a cylinder with a conical hollow
// from its bottom up to the apex, as a cup point has.
std::vector<TCapCase> CapCases()
{
    const double r = 3.0, h = 4.0;
    const double cone = kPi * r * r * h / 3.0;
    const double hemisphere = 2.0 * kPi * r * r * r / 3.0;
    return {
        {"ConeUp", {{0.0, 0.0}, {r, 0.0}, {0.0, h}}, {{}, {}}, cone},
        {"ConeDown", {{0.0, -h}, {r, 0.0}, {0.0, 0.0}}, {{}, {}}, cone},
        {"DomeUp", {{0.0, 0.0}, {r, 0.0}, {0.0, r}}, {{}, {true, 0.0, 0.0}}, hemisphere},
        {"DomeDown", {{0.0, -r}, {r, 0.0}, {0.0, 0.0}}, {{true, 0.0, 0.0}, {}}, hemisphere},
        {"Hollow",
         {{0.0, 1.0}, {r, 0.0}, {r, h}, {0.0, h}},
         {{}, {}, {}},
         kPi * r * r * h - kPi * r * r / 3.0},
    };
}

class RevolvedCap : public testing::TestWithParam<TCapCase> {};

TEST_P(RevolvedCap, ClosesOnTheAxisAsAValidSolidOfItsVolume)
{
    const TCapCase& cap = GetParam();
    TBrep brep;
    Revolve(brep, cap.Nodes, cap.Steps);
    EXPECT_EQ(FindTopologyFault(brep), std::nullopt);
    EXPECT_EQ(FindGeometryFault(brep, 1e-12), std::nullopt);
    TStringSink sink;
    TStepWriter out(sink);
    WriteStepFile(out, {cap.Label, "", "cap.stp"}, TShapeKind::Exact,
                  [&] { return std::vector<TStepRef>{WriteBrepEntities(out, brep, cap.Label)}; });
    TTempDir dir;
    WriteFileText(dir.File("cap.stp"), sink.Take());
    const TStepReadBack back = ReadStepFile(dir.File("cap.stp"));
    EXPECT_TRUE(back.Read) << back.Faults;
    EXPECT_EQ(back.Warnings, "");
    EXPECT_LE(back.MaxTolerance, 1e-7);
    EXPECT_EQ(back.Solids, 1);
    EXPECT_TRUE(back.Valid);
    EXPECT_EQ(back.FreeEdges, 0);
    EXPECT_NEAR(back.Volume / cap.Volume, 1.0, 1e-9) << back.Volume;
}

INSTANTIATE_TEST_SUITE_P(Every, RevolvedCap, testing::ValuesIn(CapCases()),
                         [](const testing::TestParamInfo<TCapCase>& info) {
                             return info.param.Label;
                         });

} // namespace

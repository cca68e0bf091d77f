// Threaded shafts and bores on their own: closed, facing out, of the right genus.
#include "thread_fixtures.h"

#include <gtest/gtest.h>

namespace {

TEST(ThreadedShaft, IsClosed)
{
    const TFastener bolt = MakeFastener(*FindFastener("M10B"), 20.0f);
    for (int segments : {60, 37}) {
        const TMesh mesh = ShaftAlone(bolt, ThreadOf(bolt, IsoOptions()), segments);
        const TMeshFaults faults = FindMeshFaults(mesh);
        EXPECT_EQ(faults.OpenEdges, 0u);
        EXPECT_EQ(faults.SharedEdges, 0u);
        EXPECT_EQ(faults.TinyTriangles, 0u);
        EXPECT_EQ(faults.DuplicatePoints, 0u);
        EXPECT_EQ(faults.EulerCharacteristic, 2);
        EXPECT_GT(faults.Volume, 0.0);
    }
}

TEST(ThreadedBore, IsClosed)
{
    const TFastener nut = MakeFastener(*FindFastener("M10M"), 0.0f);
    for (int segments : {60, 37}) {
        const TMesh mesh = BoreAlone(nut, ThreadOf(nut, IsoOptions()), segments);
        const TMeshFaults faults = FindMeshFaults(mesh);
        EXPECT_EQ(faults.OpenEdges, 0u);
        EXPECT_EQ(faults.SharedEdges, 0u);
        EXPECT_EQ(faults.TinyTriangles, 0u);
        EXPECT_EQ(faults.DuplicatePoints, 0u);
        EXPECT_EQ(faults.EulerCharacteristic, 0);
        EXPECT_GT(faults.Volume, 0.0);
    }
}

} // namespace

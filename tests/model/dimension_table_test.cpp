// The dimension table's lookups and the lengths each size offers.
#include "run/bolt_obj.h"

#include <gtest/gtest.h>

TEST(DimensionTable, HoldsTheRecordsInLookupOrder)
{
    ASSERT_EQ(DimensionTable.size(), 23u);
    EXPECT_STREQ(DimensionTable.front().Name, "M6B");
    EXPECT_STREQ(DimensionTable.back().Name, "M16W");
    const TFastenerRecord* m10b = FindFastener("M10B");
    ASSERT_NE(m10b, nullptr);
    EXPECT_EQ(m10b->Diameter, 10.0f);
    EXPECT_EQ(m10b->KeyWidth, 17.0f);
    EXPECT_EQ(m10b->EdgeSize, 0.4f);
    EXPECT_EQ(FindFastener("M12I")->Pitch, 1.25f);
    EXPECT_EQ(FindFastener("M10S")->Length, 20.0f);
}

TEST(DimensionTable, FindsOnlyExactNames)
{
    for (const char* name : {"m10b", "M10", "M12S", "M16S", "", "M10B "})
        EXPECT_EQ(FindFastener(name), nullptr) << name;
}

TEST(FillLengths, OffersEachSizeItsWindowOfLengths)
{
    struct Case {
        int size;
        std::size_t count;
        const char* first;
        const char* fifth;
        const char* last;
    };
    for (const Case& c : {Case{6, 21, "6", "12", "90"}, Case{8, 22, "8", "20", "110"},
                          Case{10, 26, "8", "20", "150"}, Case{12, 25, "10", "25", "150"},
                          Case{16, 24, "12", "30", "150"}}) {
        TStringList list;
        TBoltObj::FillLengths(list, c.size);
        ASSERT_EQ(list.Count(), c.count) << c.size;
        EXPECT_EQ(list[0], c.first);
        EXPECT_EQ(list[4], c.fifth);
        EXPECT_EQ(list[c.count - 1], c.last);
    }
}

TEST(FillLengths, ReplacesWhatTheListHeld)
{
    TStringList list;
    TBoltObj::FillLengths(list, 6);
    TBoltObj::FillLengths(list, 16);
    ASSERT_EQ(list.Count(), 24u);
    EXPECT_EQ(list[0], "12");
}

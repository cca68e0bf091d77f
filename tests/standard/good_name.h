// A standard part's name as a user may type it, with the stem and designation it is written
// back as, and the check that it reads, writes and reads back as the same part.
#pragma once

#include "standard/iso_designation.h"

#include <gtest/gtest.h>

struct TGoodName {
    const char* name;
    const char* stem;
    const char* designation;
};

inline void ExpectNameReadAndWrittenBack(const TGoodName& good)
{
    const TIsoPart part = ParseIsoName(good.name);
    EXPECT_EQ(IsoFileStem(part), good.stem);
    EXPECT_EQ(IsoDesignation(part), good.designation);
    // The stem is a name that reads back as the same part.
    const TIsoPart again = ParseIsoName(IsoFileStem(part));
    EXPECT_EQ(again.Standard, part.Standard);
    EXPECT_EQ(again.Size, part.Size);
    EXPECT_EQ(again.Length, part.Length);
}

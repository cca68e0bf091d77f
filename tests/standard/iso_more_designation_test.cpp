// The further standards' names read and written, their refusals, and their listings.
#include "good_name.h"
#include "standard/iso_designation.h"
#include "standard/iso_listing.h"
#include "support/expect_throw_msg.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

constexpr TGoodName kGoodNames[] = {
    {"ISO10642-M8x30", "ISO10642-M8x30",
     "Hexagon socket countersunk head screw ISO 10642 - M8 x 30"},
    {"ISO7380-M8x20", "ISO7380-M8x20", "Hexagon socket button head screw ISO 7380-1 - M8 x 20"},
    {"ISO 7380-1 - M8 x 20", "ISO7380-M8x20",
     "Hexagon socket button head screw ISO 7380-1 - M8 x 20"},
    {"iso7380-1-m8x20", "ISO7380-M8x20", "Hexagon socket button head screw ISO 7380-1 - M8 x 20"},
    {"ISO4026-M8x10", "ISO4026-M8x10",
     "Hexagon socket set screw with flat point ISO 4026 - M8 x 10"},
    {"ISO4027-M8x10", "ISO4027-M8x10",
     "Hexagon socket set screw with cone point ISO 4027 - M8 x 10"},
    {"ISO4028-M8x10", "ISO4028-M8x10",
     "Hexagon socket set screw with dog point ISO 4028 - M8 x 10"},
    {"ISO4029-M8x10", "ISO4029-M8x10",
     "Hexagon socket set screw with cup point ISO 4029 - M8 x 10"},
    {"ISO7040-M10", "ISO7040-M10", "Prevailing torque type hexagon nut ISO 7040 - M10"},
    {"ISO4161-M10", "ISO4161-M10", "Hexagon nut with flange ISO 4161 - M10"},
    {"ISO4162-M10x30", "ISO4162-M10x30", "Hexagon bolt with flange ISO 4162 - M10 x 30"},
    {"DIN976-M10x100", "DIN976-M10x100", "Threaded rod DIN 976-1 - M10 x 100"},
    {"din 976-1 m10x1000", "DIN976-M10x1000", "Threaded rod DIN 976-1 - M10 x 1000"},
    {"DIN976-M3x2999.5", "DIN976-M3x2999.5", "Threaded rod DIN 976-1 - M3 x 2999.5"},
    {"ISO7093-10", "ISO7093-10", "Plain washer, large series ISO 7093-1 - 10"},
    {"ISO 7093-1 - 10", "ISO7093-10", "Plain washer, large series ISO 7093-1 - 10"},
    {"ISO7093-1-M24", "ISO7093-24", "Plain washer, large series ISO 7093-1 - 24"},
};

TEST(MoreIsoName, ReadsEveryFormAndWritesItsStemAndDesignation)
{
    for (const auto& good : kGoodNames) {
        SCOPED_TRACE(good.name);
        ExpectNameReadAndWrittenBack(good);
        const TIsoPart part = ParseIsoName(good.name);
        // The designation's code and size read back too.
        const std::string designation = IsoDesignation(part);
        const std::size_t code = designation.find(part.Standard->SpacedCode());
        ASSERT_NE(code, std::string::npos);
        const TIsoPart fromDesignation = ParseIsoName(designation.substr(code));
        EXPECT_EQ(fromDesignation.Standard, part.Standard);
        EXPECT_EQ(fromDesignation.Length, part.Length);
    }
    EXPECT_EQ(IsoDesignation(ParseIsoName("ISO4162-M10x30"), "10.9"),
              "Hexagon bolt with flange ISO 4162 - M10 x 30 - 10.9");
    EXPECT_EQ(ParseIsoGrade(ParseIsoName("ISO4029-M8x10"), "45h"), "45H");
}

TEST(MoreIsoName, RefusesWrongSizesAndLengthsSayingWhatIsOffered)
{
    struct TBad {
        const char* name;
        const char* message;
    };
    const TBad bad[] = {
        {"ISO10642-M24x60", "ISO 10642 has no size M24; its sizes are M3 M4 M5 M6 M8 M10 M12 M16 "
                            "M20"},
        {"ISO7380-M20x40", "ISO 7380-1 has no size M20; its sizes are M3 M4 M5 M6 M8 M10 M12 M16"},
        {"ISO4161-M3", "ISO 4161 has no size M3; its sizes are M5 M6 M8 M10 M12 M16 M20"},
        {"ISO4162-M20x50", "ISO 4162 has no size M20; its sizes are M5 M6 M8 M10 M12 M16"},
        {"ISO10642-M8x8", "ISO 10642 - M8 takes lengths from 10 to 80 mm, not 8"},
        {"ISO7380-M16x100", "ISO 7380-1 - M16 takes lengths from 25 to 90 mm, not 100"},
        {"ISO4162-M10", "ISO 4162 - M10 needs a length from 20 to 100 mm, as ISO4162-M10x20"},
        {"DIN976-M10", "DIN 976-1 - M10 needs a length from 10 to 3000 mm, as DIN976-M10x1000"},
        {"DIN976-M10x3001", "DIN 976-1 - M10 takes lengths from 10 to 3000 mm, not 3001"},
        {"ISO7040-M10x20", "ISO 7040 - M10 takes no length; its name is ISO7040-M10"},
        {"ISO7093-1", "ISO 7093-1 has no size 1; its sizes are 3 4 5 6 8 10 12 16 20 24"},
        {"ISO4026-M8x50", "ISO 4026 - M8 takes lengths from 8 to 40 mm, not 50"},
        // Shorter than its socket and point: the shortest solid, and the window.
        {"ISO4028-M8x4", "ISO 4028 - M8 x 4 is shorter than its socket depth and point, 6.45 mm; "
                         "it takes lengths from 8 to 40 mm"},
        {"ISO4027-M24x10", "ISO 4027 - M24 x 10 is shorter than its socket depth and point, "
                           "15.2 mm; it takes lengths from 25 to 60 mm"},
        {"ISO4026-M8x7", "ISO 4026 - M8 takes lengths from 8 to 40 mm, not 7"},
        {"ISO7380-2-M8x20", "ISO 7380-1 has no size 2; its sizes are M3 M4 M5 M6 M8 M10 M12 M16"},
    };
    for (const auto& b : bad)
        EXPECT_THROW_MSG(ParseIsoName(b.name), EIsoNameError, b.message);
    // DIN numbers only DIN's standards.
    EXPECT_THROW(ParseIsoName("DIN4017-M10x35"), EIsoNameError);
    EXPECT_THROW(ParseIsoName("ISO976-M10x100"), EIsoNameError);
}

TEST(MoreIsoListing, ListsEachNewStandardWithItsTableAndNote)
{
    const std::vector<std::string> standards = IsoStandardsListing();
    for (const char* code : {"ISO10642", "ISO7380", "ISO4026", "ISO4027", "ISO4028", "ISO4029",
                             "ISO7040", "ISO4161", "ISO4162", "DIN976", "ISO7093"}) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(std::any_of(standards.begin(), standards.end(),
                                [&](const std::string& line) { return line.rfind(code, 0) == 0; }));
        const TIsoStandard& standard = *FindIsoStandard(std::string_view(code));
        const std::vector<std::string> lines = IsoTableListing(standard);
        // Title, source, heading, a row per size, the note (and the lengths for screws).
        ASSERT_EQ(lines.size(),
                  3 + standard.Sizes.size() + 1 + (standard.Lengths != nullptr ? 1 : 0));
        EXPECT_EQ(lines[0].rfind(standard.SpacedCode() + "  " + std::string(standard.Title), 0),
                  0u);
        EXPECT_GT(lines[3 + standard.Sizes.size()].size(), 60u);
    }
    const std::vector<std::string> dog = IsoTableListing(IsoStandard(TIsoStandardId::Iso4028));
    EXPECT_EQ(dog[2].substr(0, 4), "Size");
    EXPECT_NE(dog[2].find("z long"), std::string::npos);
    // M8: s 4, t 3 and 5, short to 10, dp 5.35 of 5.2-5.5, z 2.125 and 4.15, the shortest 6.45.
    EXPECT_NE(dog[3 + 4].find("M8"), std::string::npos);
    EXPECT_NE(dog[3 + 4].find("3/5"), std::string::npos);
    EXPECT_NE(dog[3 + 4].find("5.2-5.5"), std::string::npos);
    EXPECT_NE(dog[3 + 4].find("6.45"), std::string::npos);
}

} // namespace

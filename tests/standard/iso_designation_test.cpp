// ISO part names read from the command line's forms, refused with the offer, and written back
// as file stems and the standards' designations.
#include "good_name.h"
#include "standard/iso_designation.h"
#include "support/expect_throw_msg.h"

#include <gtest/gtest.h>

namespace {

constexpr TGoodName kGoodNames[] = {
    {"ISO4017-M10x35", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"iso4017-m10X35", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"ISO 4017 M10x35", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"  ISO 4017 - M10 x 35  ", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"ISO4017M10x35", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"ISO4017-M10x035", "ISO4017-M10x35", "Hexagon head screw ISO 4017 - M10 x 35"},
    {"ISO4014-M10x47.5", "ISO4014-M10x47.5", "Hexagon head bolt ISO 4014 - M10 x 47.5"},
    {"ISO4014-M10x45.25", "ISO4014-M10x45.25", "Hexagon head bolt ISO 4014 - M10 x 45.25"},
    {"ISO4014-M10x45.50", "ISO4014-M10x45.5", "Hexagon head bolt ISO 4014 - M10 x 45.5"},
    {"ISO4014-M24x240", "ISO4014-M24x240", "Hexagon head bolt ISO 4014 - M24 x 240"},
    {"ISO4762-M3x5", "ISO4762-M3x5", "Hexagon socket head cap screw ISO 4762 - M3 x 5"},
    {"ISO4762-M20x30", "ISO4762-M20x30", "Hexagon socket head cap screw ISO 4762 - M20 x 30"},
    {"ISO1207-M3x4", "ISO1207-M3x4", "Slotted cheese head screw ISO 1207 - M3 x 4"},
    {"ISO1207-10x80", "ISO1207-M10x80", "Slotted cheese head screw ISO 1207 - M10 x 80"},
    {"ISO4032-M10", "ISO4032-M10", "Hexagon nut ISO 4032 - M10"},
    {"iso 4032 m24", "ISO4032-M24", "Hexagon nut ISO 4032 - M24"},
    {"ISO7089-10", "ISO7089-10", "Plain washer ISO 7089 - 10"},
    {"ISO7089-M10", "ISO7089-10", "Plain washer ISO 7089 - 10"},
    {"ISO 7089 3", "ISO7089-3", "Plain washer ISO 7089 - 3"},
    {"ISO7090 - m24", "ISO7090-24", "Chamfered plain washer ISO 7090 - 24"},
};

TEST(IsoName, ReadsEveryFormAndWritesItsStemAndDesignation)
{
    for (const auto& good : kGoodNames) {
        SCOPED_TRACE(good.name);
        ExpectNameReadAndWrittenBack(good);
    }
}

TEST(IsoName, HoldsTheStandardSizeAndLength)
{
    const TIsoPart bolt = ParseIsoName("ISO4014-M16x70");
    EXPECT_EQ(bolt.Standard, &IsoStandard(TIsoStandardId::Iso4014));
    EXPECT_EQ(bolt.Size, 16);
    // A length between two standard lengths stays as the name gives it.
    const TIsoPart screw = ParseIsoName("ISO4017-M16x37.5");
    ASSERT_TRUE(screw.Length.has_value());
    EXPECT_EQ(*screw.Length, 37.5);
    EXPECT_FALSE(ParseIsoName("ISO4032-M16").Length.has_value());
}

struct TBadName {
    const char* name;
    const char* message;
};

const std::string kStandardsAndSizes =
    "the standards and their sizes are: ISO4014: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO4017: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; ISO4762: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO1207: M3 M4 M5 M6 M8 M10; ISO4032: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO7089: 3 4 5 6 8 10 12 16 20 24; ISO7090: 5 6 8 10 12 16 20 24; "
    "ISO10642: M3 M4 M5 M6 M8 M10 M12 M16 M20; ISO7380: M3 M4 M5 M6 M8 M10 M12 M16; "
    "ISO4026: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; ISO4027: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO4028: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; ISO4029: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO7040: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; ISO4161: M5 M6 M8 M10 M12 M16 M20; "
    "ISO4162: M5 M6 M8 M10 M12 M16; DIN976: M3 M4 M5 M6 M8 M10 M12 M16 M20 M24; "
    "ISO7093: 3 4 5 6 8 10 12 16 20 24";

TEST(IsoName, RefusesWrongNamesSayingWhatIsOffered)
{
    const TBadName bad[] = {
        {"M10B", "'M10B' is no ISO part name: ISO, the standard and the size, as "
                 "ISO4017-M10x35, ISO4032-M10 or ISO7089-10"},
        {"", "'' is no ISO part name: ISO, the standard and the size, as ISO4017-M10x35, "
             "ISO4032-M10 or ISO7089-10"},
        {"DIN933-M10x35", ""},
        {"ISO-M10x35", ""},
        {"ISO4018-M10x35", ""},
        {"ISO99999999999-M10", ""},
        {"ISO4017", "no size in 'ISO4017'; ISO 4017 has the sizes M3 M4 M5 M6 M8 M10 M12 M16 M20 "
                    "M24"},
        {"ISO4017-Mx35", "no size in 'ISO4017-Mx35'; ISO 4017 has the sizes M3 M4 M5 M6 M8 M10 "
                         "M12 M16 M20 M24"},
        {"ISO1207-M12x20", "ISO 1207 has no size M12; its sizes are M3 M4 M5 M6 M8 M10"},
        {"ISO4017-M7x20", "ISO 4017 has no size M7; its sizes are M3 M4 M5 M6 M8 M10 M12 M16 M20 "
                          "M24"},
        {"ISO7090-3", "ISO 7090 has no size 3; its sizes are 5 6 8 10 12 16 20 24"},
        {"ISO7090-M4", "ISO 7090 has no size M4; its sizes are 5 6 8 10 12 16 20 24"},
        {"ISO4017-M99999999999x20", "ISO 4017 has no size M99999999999; its sizes are M3 M4 M5 "
                                    "M6 M8 M10 M12 M16 M20 M24"},
        {"ISO4017-M10", "ISO 4017 - M10 needs a length from 20 to 100 mm, as ISO4017-M10x20"},
        {"ISO4762-M3", "ISO 4762 - M3 needs a length from 5 to 30 mm, as ISO4762-M3x5"},
        {"ISO4017-M10x120", "ISO 4017 - M10 takes lengths from 20 to 100 mm, not 120"},
        {"ISO4017-M10x19.99", "ISO 4017 - M10 takes lengths from 20 to 100 mm, not 19.99"},
        {"ISO4014-M24x250", "ISO 4014 - M24 takes lengths from 90 to 240 mm, not 250"},
        {"ISO4017-M10x0", "ISO 4017 - M10 takes lengths from 20 to 100 mm, not 0"},
        {"ISO4032-M10x35", "ISO 4032 - M10 takes no length; its name is ISO4032-M10"},
        {"ISO7089-10x2", "ISO 7089 - 10 takes no length; its name is ISO7089-10"},
        {"ISO4017-M10x", "the length is missing in 'ISO4017-M10x'"},
        {"ISO4017-M10x35.125", "'35.125' is no length in 'ISO4017-M10x35.125': millimetres with "
                               "at most two decimals, as 35 or 37.5"},
        {"ISO4017-M10x35.", "'35.' is no length in 'ISO4017-M10x35.': millimetres with at most "
                            "two decimals, as 35 or 37.5"},
        {"ISO4017-M10x.5", "'.5' is no length in 'ISO4017-M10x.5': millimetres with at most two "
                           "decimals, as 35 or 37.5"},
        {"ISO4017-M10x-35", "'-35' is no length in 'ISO4017-M10x-35': millimetres with at most "
                            "two decimals, as 35 or 37.5"},
        {"ISO4017-M10x35,5", "'35,5' is no length in 'ISO4017-M10x35,5': millimetres with at "
                             "most two decimals, as 35 or 37.5"},
        {"ISO4017-M10x35 - 8.8", "unexpected '- 8.8' in 'ISO4017-M10x35 - 8.8'"},
        {"ISO4032-M10.5", "unexpected '.5' in 'ISO4032-M10.5'"},
        {"ISO4017--M10x35", "no size in 'ISO4017--M10x35'; ISO 4017 has the sizes M3 M4 M5 M6 "
                            "M8 M10 M12 M16 M20 M24"},
        {"ISO4017-M10x35\x1b[2J", "'35\\x1b[2J' is no length in 'ISO4017-M10x35\\x1b[2J': "
                                  "millimetres with at most two decimals, as 35 or 37.5"},
    };
    for (const auto& b : bad) {
        std::string message = b.message;
        if (message.empty())
            message = "unknown standard part '" + std::string(b.name) + "'; " + kStandardsAndSizes;
        EXPECT_THROW_MSG(ParseIsoName(b.name), EIsoNameError, message);
    }
}

TEST(IsoName, IsKnownByItsOpeningLetters)
{
    for (const char* name : {"ISO4017-M10x35", "iso", "  Iso 4032", "DIN 933", "din976-M10x100"})
        EXPECT_TRUE(IsIsoName(name)) << name;
    for (const char* name : {"M10B", "", "IS", "DI N976", "I SO4017"})
        EXPECT_FALSE(IsIsoName(name)) << name;
}

TEST(IsoPart, IsCheckedAsANameIs)
{
    const TIsoStandard& iso4017 = IsoStandard(TIsoStandardId::Iso4017);
    EXPECT_EQ(IsoFileStem(MakeIsoPart(iso4017, 12, 25.0)), "ISO4017-M12x25");
    EXPECT_THROW_MSG(MakeIsoPart(iso4017, 14, 25.0), EIsoNameError,
                     "ISO 4017 has no size M14; its sizes are M3 M4 M5 M6 M8 M10 M12 M16 M20 M24");
    EXPECT_THROW_MSG(MakeIsoPart(iso4017, 12, std::nullopt), EIsoNameError,
                     "ISO 4017 - M12 needs a length from 25 to 120 mm, as ISO4017-M12x25");
    EXPECT_THROW_MSG(MakeIsoPart(iso4017, 12, std::numeric_limits<double>::quiet_NaN()),
                     EIsoNameError,
                     "ISO 4017 - M12 takes lengths from 25 to 120 mm, not no number");
    EXPECT_THROW_MSG(MakeIsoPart(IsoStandard(TIsoStandardId::Iso7089), 12, 1.0), EIsoNameError,
                     "ISO 7089 - 12 takes no length; its name is ISO7089-12");
}

TEST(IsoGrade, IsTheStandardsClassInItsOwnSpelling)
{
    struct Case {
        const char* name;
        const char* grade;
        const char* canonical;
        const char* designation;
    };
    for (const Case& c :
         {Case{"ISO4017-M10x35", "8.8", "8.8", "Hexagon head screw ISO 4017 - M10 x 35 - 8.8"},
          Case{"ISO4014-M16x80", "9.8", "9.8", "Hexagon head bolt ISO 4014 - M16 x 80 - 9.8"},
          Case{"ISO4762-M6x20", " 12.9 ", "12.9",
               "Hexagon socket head cap screw ISO 4762 - M6 x 20 - 12.9"},
          Case{"ISO4762-M6x20", "a4-70", "A4-70",
               "Hexagon socket head cap screw ISO 4762 - M6 x 20 - A4-70"},
          Case{"ISO1207-M5x20", "4.8", "4.8", "Slotted cheese head screw ISO 1207 - M5 x 20 - 4.8"},
          Case{"ISO4032-M12", "8", "8", "Hexagon nut ISO 4032 - M12 - 8"},
          Case{"ISO7089-8", "200hv", "200 HV", "Plain washer ISO 7089 - 8 - 200 HV"},
          Case{"ISO7090-8", "300 HV", "300 HV", "Chamfered plain washer ISO 7090 - 8 - 300 HV"}}) {
        const TIsoPart part = ParseIsoName(c.name);
        const std::string_view grade = ParseIsoGrade(part, c.grade);
        EXPECT_EQ(grade, c.canonical) << c.name;
        EXPECT_EQ(IsoDesignation(part, grade), c.designation) << c.name;
    }
}

TEST(IsoGrade, RefusesAClassThePartDoesNotTake)
{
    EXPECT_THROW_MSG(ParseIsoGrade(ParseIsoName("ISO4017-M20x50"), "9.8"), EIsoNameError,
                     "ISO 4017 - M20 takes the property classes 5.6, 8.8, 10.9, A2-70, A4-70, CU2, "
                     "CU3, AL4, not '9.8'");
    EXPECT_THROW_MSG(ParseIsoGrade(ParseIsoName("ISO4762-M6x20"), "5.6"), EIsoNameError,
                     "ISO 4762 - M6 takes the property classes 8.8, 10.9, 12.9, A2-70, A3-70, "
                     "A4-70, A5-70, not '5.6'");
    EXPECT_THROW_MSG(ParseIsoGrade(ParseIsoName("ISO4032-M10"), "8.8"), EIsoNameError,
                     "ISO 4032 - M10 takes the property classes 6, 8, 10, A2-70, A4-70, CU2, CU3, "
                     "AL4, not '8.8'");
    EXPECT_THROW_MSG(ParseIsoGrade(ParseIsoName("ISO7089-10"), ""), EIsoNameError,
                     "ISO 7089 - 10 takes the property classes 200 HV, 300 HV, not ''");
}

} // namespace

// Number texts: exact rounding, the two sign rules, and no dependence on the locale.
#include "base/fixed_decimal.h"
#include "base/number_format.h"
#include "support/require.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(FixedDecimal, RoundsTheExactValueHalfAwayFromZero)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.4, 4, "0.4000"},
        {22.35640, 4, "22.3564"},
        {-7.36122, 4, "-7.3612"},
        {0.03125, 4, "0.0313"},
        {-0.03125, 4, "-0.0313"},
        {2.5, 4, "2.5000"},
        {0.00005, 4, "0.0001"}, // the double lies just above the half
        {2.00005, 4, "2.0000"}, // and this one just below it
        {0.00015, 4, "0.0001"},
        {static_cast<float>(0.00005), 4, "0.0000"},
        {35.0, 1, "35.0"},
        {8.0, 1, "8.0"},
        {12.5, 1, "12.5"},
        {12.25, 1, "12.3"},
        {260.0, 1, "260.0"},
        {0.05, 1, "0.1"},
        {1e15, 4, "1000000000000000.0000"},
        {3.4028234663852886e38, 1, "340282346638528859811704183484516925440.0"},
        {1234567.0, 0, "1234567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedText(c.value, c.decimals, TZeroSign::NegativeValuesOnly), c.text) << c.value;
}

TEST(FixedDecimal, SignRules)
{
    EXPECT_EQ(FixedText(-0.00001, 4, TZeroSign::NegativeValuesOnly), "-0.0000");
    EXPECT_EQ(FixedText(-0.0, 4, TZeroSign::NegativeValuesOnly), "0.0000");
    EXPECT_EQ(FixedText(-0.0, 4, TZeroSign::SignBit), "-0.0000");
    EXPECT_EQ(FixedText(-0.00001, 4, TZeroSign::SignBit), "-0.0000");
    EXPECT_EQ(FixedText(0.0, 4, TZeroSign::SignBit), "0.0000");
}

TEST(FixedDecimal, RefusesInfinityAndNan)
{
    EXPECT_THROW(FixedText(INFINITY, 4, TZeroSign::SignBit), std::domain_error);
    EXPECT_THROW(FixedText(-INFINITY, 1, TZeroSign::NegativeValuesOnly), std::domain_error);
    EXPECT_THROW(FixedText(NAN, 4, TZeroSign::SignBit), std::domain_error);
}

TEST(SceneNumbers, VectorsWriteEveryZeroAsZero)
{
    EXPECT_EQ(FormatVector(1, 1, 12.9075), "< 1.0000, 1.0000, 12.9075 >");
    EXPECT_EQ(FormatVector(-0.0, -8.5, 3.5), "< 0.0000, -8.5000, 3.5000 >");
    EXPECT_EQ(FormatVector(5, 5, 34.25), "< 5.0000, 5.0000, 34.2500 >");
    EXPECT_EQ(FormatVector(-0.00001, 0, 0), "< -0.0000, 0.0000, 0.0000 >");
    EXPECT_EQ(FormatNumber(-0.00001), "-0.0000");
    EXPECT_EQ(FormatLength(12.25f), "12.3");
}

TEST(SceneNumbers, IgnoreTheProcessLocale)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        TORVEX_SKIP("de_DE.UTF-8 is not installed (tools/setup.sh generates it)");
    std::string vector = FormatVector(1.5, -2.25, 1e15);
    std::string length = FormatLength(12.5);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(vector, "< 1.5000, -2.2500, 1000000000000000.0000 >");
    EXPECT_EQ(length, "12.5");
}

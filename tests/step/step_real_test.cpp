// STEP's REAL text: always a point, an upper-case exponent, the shortest digits that read back as
// the same double, whatever the locale; and the strings that carry names.
#include "step/step_real.h"
#include "step/step_writer.h"
#include "step_text.h"
#include "support/locale_switch.h"
#include "support/require.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string RealText(double x)
{
    std::string text;
    AppendStepReal(text, x);
    return text;
}

TEST(StepReal, WritesAPointAndAnUpperCaseExponent)
{
    struct TCase {
        double Value;
        const char* Text;
    };
    const TCase cases[] = {
        {0.0, "0."},
        {-0.0, "0."},
        {1.0, "1."},
        {35.0, "35."},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        {1e-5, "1.E-05"},
        {-1.25e-7, "-1.25E-07"},
        {1e22, "1.E+22"},
        {123456.789, "123456.789"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::denorm_min(), "5.E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RealText(c.Value), c.Text) << c.Text;
}

TEST(StepReal, ReadsBackAsTheSameDoubleInTheGrammarsForm)
{
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> millimetres(-300.0, 300.0);
    for (int i = 0; i < 20000; ++i) {
        const double x = i % 2 == 0 ? millimetres(random) : std::bit_cast<double>(random());
        if (!std::isfinite(x))
            continue;
        const std::string text = RealText(x);
        ASSERT_TRUE(IsStepReal(text)) << text;
        ASSERT_LE(text.size(), kStepRealRoom);
        double back = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(error, std::errc()) << text;
        ASSERT_EQ(end, text.data() + text.size()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back),
                  std::bit_cast<std::uint64_t>(x == 0.0 ? 0.0 : x))
            << text;
    }
}

// std::to_chars' shortest text, reshaped by the test's own rule: the point put in where the
// mantissa has none, "e" written "E".
std::string ReshapedToChars(double x)
{
    if (x == 0.0)
        return "0.";
    char digits[64];
    const std::string text(digits, std::to_chars(digits, digits + sizeof digits, x).ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos)
        mantissa += '.';
    return e == std::string::npos ? mantissa : mantissa + "E" + text.substr(e + 1);
}

// The few-decimal figures take a way of their own; at the edges of that way (the digits where
// the exponent form gets shorter, the last double before a round figure, the largest figures
// it takes) the text is still to_chars' own.
TEST(StepReal, FiguresOfFewDecimalsReadAsToCharsWritesThem)
{
    std::vector<double> values = {1e6,      1e5,     999999.5, 9999999.0, 9999999.5, 1e7,
                                  0.001,    0.0001,  0.00012,  0.000012,  1e-6,      1.5e-6,
                                  123456.5, 0.03125, 150.0,    -149.25,   7.0e-4,    0.1 + 0.2};
    std::mt19937_64 random(20251226);
    for (int places = 0; places <= 9; ++places)
        for (int i = 0; i < 3000; ++i) {
            const std::uint64_t range = i % 3 == 0   ? 100
                                        : i % 3 == 1 ? 100'000'000
                                                     : 100'000'000'000'000;
            const double x = static_cast<double>(random() % range) / std::pow(10.0, places);
            values.insert(values.end(), {x, -x, std::nextafter(x, 0.0), std::nextafter(x, 1e300)});
        }
    for (const double x : values)
        ASSERT_EQ(RealText(x), ReshapedToChars(x)) << x;
}

// The writer keeps the texts it made by value; a text taken again is the one made first, also
// for the same magnitude with the other sign and for values that share a place in its table.
TEST(StepReal, TextsTakenAgainAreTheTextsMade)
{
    TStepRealTexts texts;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> millimetres(-300.0, 300.0);
    std::vector<double> values;
    for (int i = 0; i < 2000; ++i)
        values.push_back(i % 4 == 0 ? std::round(millimetres(random) * 4.0) / 4.0
                                    : millimetres(random));
    for (int round = 0; round < 3; ++round)
        for (const double x : values)
            for (const double signed_x : {x, -x}) {
                char room[kStepRealRoom];
                ASSERT_EQ(std::string(room, texts.Put(room, signed_x)), RealText(signed_x));
            }
}

// The test's own reading of the grammar, which the other tests trust.
TEST(StepReal, TheGrammarTakesOnlyRealsWithTheirPoint)
{
    for (const char* real : {"0.", "-2.5", "+1.E-05", "1.5E+20", "35.", "7.E3"})
        EXPECT_TRUE(IsStepReal(real)) << real;
    for (const char* other : {"1e-05", "1.e-05", ".5", "-.5", "35", "1.E", "1.E+", "1.5x", "", "-"})
        EXPECT_FALSE(IsStepReal(other)) << other;
    EXPECT_TRUE(IsStepInteger("-3"));
    EXPECT_FALSE(IsStepInteger("3."));
}

TEST(StepReal, RefusesWhatAFileCannotHold)
{
    EXPECT_THROW(RealText(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(RealText(std::nan("")), std::domain_error);
}

TEST(StepReal, KnowsNoLocale)
{
    TLocaleSwitch comma("de_DE.UTF-8");
    if (!comma.Active())
        TORVEX_SKIP("the de_DE.UTF-8 locale is missing");
    EXPECT_EQ(RealText(-2.5), "-2.5");
    EXPECT_EQ(RealText(1e-5), "1.E-05");
}

TEST(StepWriter, WritesInstancesWithTheirParametersAndEscapedStrings)
{
    TStringSink sink;
    TStepWriter out(sink);
    const TStepRef point = out.Begin("CARTESIAN_POINT");
    const double xyz[] = {0.0, -1.5, 2e-5};
    out.Text("it's \\ M10\xC3\xA9").Reals(xyz);
    out.End();
    const TStepRef unit = out.BeginComplex();
    out.Partial("LENGTH_UNIT");
    out.EndList();
    out.Partial("SI_UNIT");
    out.Enumeration("MILLI").Unset().EndList();
    out.End();
    out.Begin("X");
    out.Ref(point).Ref(unit).TypedReal("LENGTH_MEASURE", 1e-7).Derived().Boolean(false);
    out.List().EndList().Integer(-3);
    out.End();
    out.Line("ENDSEC;");
    EXPECT_EQ(sink.Take(), "#1=CARTESIAN_POINT('it''s \\\\ M10\\X\\C3\\X\\A9',(0.,-1.5,2.E-05));\n"
                           "#2=(LENGTH_UNIT()SI_UNIT(.MILLI.,$));\n"
                           "#3=X(#1,#2,LENGTH_MEASURE(1.E-07),*,.F.,(),-3);\n"
                           "ENDSEC;\n");
}

// The numbers are counted on in their digits: each instance's is its place in the file, across
// every carry.
TEST(StepWriter, NumbersEveryInstanceByItsPlace)
{
    TStringSink sink;
    TStepWriter out(sink);
    for (std::uint32_t n = 1; n <= 10'001; ++n) {
        ASSERT_EQ(out.Begin("X").Id, n);
        out.End();
    }
    out.Line("ENDSEC;");
    std::string expected;
    for (int n = 1; n <= 10'001; ++n)
        expected += "#" + std::to_string(n) + "=X();\n";
    EXPECT_EQ(sink.Take(), expected + "ENDSEC;\n");
}

} // namespace

// The text formats' float digits and the XML and JSON escaping of names.
#include "formats/float_text.h"
#include "formats/markup_text.h"
#include "support/require.h"

#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <locale>
#include <random>
#include <stdexcept>

namespace {

std::string FloatText(float x)
{
    std::string text;
    AppendFloat(text, x);
    return text;
}

TEST(FloatText, WritesPlainShortestDigits)
{
    struct TCase {
        float Value;
        const char* Text;
    };
    const TCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "0"},
        {35.0f, "35"},
        {-35.0f, "-35"},
        {0.1f, "0.1"},
        {-12.25f, "-12.25"},
        {1e-5f, "0.00001"},
        {0.0025f, "0.0025"},
        {30000000.0f, "30000000"},
        {4.2500005f, "4.2500005"},
        {1.0f / 3.0f, "0.33333334"},
        {std::numeric_limits<float>::max(), "340282346638528859811704183484516925440"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FloatText(c.Value), c.Text) << c.Text;
}

TEST(FloatText, ReadsBackAsTheSameFloat)
{
    std::mt19937 random(20240524);
    std::uniform_real_distribution<float> millimetres(-200.0f, 200.0f);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        float x = i % 2 == 0 ? millimetres(random) : std::bit_cast<float>(bits(random));
        if (!std::isfinite(x))
            continue;
        const std::string text = FloatText(x);
        ASSERT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
        float back = 0.0f;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(back, x) << text;
    }
}

TEST(FloatText, RefusesInfinitiesAndNaNs)
{
    for (float bad :
         {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
          std::numeric_limits<float>::quiet_NaN()})
        EXPECT_THROW(FloatText(bad), std::domain_error);
}

TEST(FloatText, IgnoresAGermanLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        TORVEX_SKIP("de_DE.UTF-8 is not installed");
    const std::locale previousGlobal = std::locale::global(std::locale("de_DE.UTF-8"));
    const std::string text = FloatText(-1234.5f);
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(text, "-1234.5");
}

TEST(MarkupText, EscapesWhatXmlAndJsonCannotHoldAsIs)
{
    struct TCase {
        std::string Text;
        const char* Xml;
        const char* Json;
    };
    const TCase cases[] = {
        {"M10B", "M10B", "\"M10B\""},
        {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&apos;", "\"a<b>&\\\"c'\""},
        {"back\\slash", "back\\slash", "\"back\\\\slash\""},
        {"tab\tline\ncr\r", "tab&#x9;line&#xA;cr&#xD;", "\"tab\\u0009line\\u000Acr\\u000D\""},
        {std::string("nul\0bell\x07", 9), "nul?bell?", "\"nul\\u0000bell\\u0007\""},
        {"Schraube \xC3\xBC", "Schraube \xC3\xBC", "\"Schraube \xC3\xBC\""},
    };
    for (const TCase& c : cases) {
        std::string xml, json;
        AppendXmlEscaped(xml, c.Text);
        AppendJsonString(json, c.Text);
        EXPECT_EQ(xml, c.Xml);
        EXPECT_EQ(json, c.Json);
    }
}

} // namespace

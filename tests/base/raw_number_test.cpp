// The RAW coordinate text: the rounding and sign rules, and agreement with AppendFixed.
#include "base/fixed_decimal.h"
#include "base/raw_number.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

namespace {

std::string RawText(float x)
{
    char text[mesh::kRawNumberMaxLength];
    return std::string(text, mesh::PutRawNumber(text, x));
}

std::string ReferenceText(float x)
{
    return FixedText(x, 4, TZeroSign::SignBit);
}

} // namespace

TEST(RawNumber, WritesFourDecimalsRoundedAwayFromZero)
{
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c :
         {Case{0.0f, "0.0000"}, Case{-0.0f, "-0.0000"}, Case{-0.00001f, "-0.0000"},
          Case{0.03125f, "0.0313"}, Case{-0.03125f, "-0.0313"}, Case{2.5f, "2.5000"},
          Case{4.25f, "4.2500"}, Case{-35.0f, "-35.0000"}, Case{-8.415f, "-8.4150"},
          // The single nearest a decimal half lies just below or above it.
          Case{0.00005f, "0.0000"}, Case{0.00025f, "0.0003"}, Case{9.99995f, "10.0000"},
          Case{12.34565f, "12.3456"}, Case{1e-30f, "0.0000"}, Case{-1e-30f, "-0.0000"},
          Case{123456.78f, "123456.7813"}}) {
        EXPECT_EQ(RawText(c.value), c.text) << c.value;
    }
}

TEST(RawNumber, AgreesWithAppendFixedEverywhere)
{
    // Random bit patterns cover every exponent, huge values included; values next to the
    // rounding boundaries k / 10000 + 0.00005 cover the halves and near-halves.
    std::mt19937 random(20240501);
    for (int i = 0; i < 200000; ++i) {
        float x = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (!std::isfinite(x))
            continue;
        ASSERT_EQ(RawText(x), ReferenceText(x)) << std::hexfloat << x;
    }
    for (int k = -300000; k <= 300000; k += 7) {
        const float boundary = static_cast<float>(k / 10000.0 + 0.00005);
        for (float x : {boundary, std::nextafter(boundary, 1e9f), std::nextafter(boundary, -1e9f)})
            ASSERT_EQ(RawText(x), ReferenceText(x)) << std::hexfloat << x;
    }
    for (float x :
         {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
          std::numeric_limits<float>::denorm_min(), 1e9f, -1e9f, 999999936.0f, 4294967296.0f})
        EXPECT_EQ(RawText(x), ReferenceText(x)) << x;
}

TEST(RawNumber, RefusesWhatNoFileMayHold)
{
    EXPECT_THROW(RawText(std::numeric_limits<float>::infinity()), std::domain_error);
    EXPECT_THROW(RawText(std::numeric_limits<float>::quiet_NaN()), std::domain_error);
}

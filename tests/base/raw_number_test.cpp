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
#include <vector>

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

// A pool of numbers small enough that they come back often and large enough that many share a
// place in the cache; zeros of both signs, texts too long to be kept, and huge values among them.
TEST(RawNumber, LinesFromTheCacheHoldEachNumbersOwnText)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> magnitude(-200.0f, 200.0f);
    std::vector<float> pool = {0.0f, -0.0f, 123456.78f, -123456.78f, 1e20f, -1e-30f, 9.99995f};
    while (pool.size() < 1500)
        pool.push_back(magnitude(random) / (pool.size() % 3 == 0 ? 100.0f : 1.0f));
    std::uniform_int_distribution<std::size_t> pick(0, pool.size() - 1);

    mesh::TRawNumberCache cache;
    for (int line = 0; line < 20000; ++line) {
        float coordinates[9];
        std::string expected;
        for (int i = 0; i < 9; ++i) {
            coordinates[i] = pool[pick(random)];
            expected += (i > 0 ? "  " : "") + RawText(coordinates[i]);
        }
        expected += "\r\n";
        char text[mesh::kRawLineMaxLength];
        ASSERT_EQ(std::string(text, mesh::PutRawLine(text, coordinates, cache)), expected);
    }
}

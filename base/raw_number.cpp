// PutRawNumber: a single times 10^4 is exact in double (24 + 14 mantissa bits), so rounding the
// product rounds the exact value, and the rest is integer digits.
#include "base/raw_number.h"

#include "base/fixed_decimal.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace mesh {

namespace {

// Below this magnitude the rounded value has at most three digits before the point, as every
// coordinate of every fastener has; 999.99995 and above could round up to four.
constexpr float kShortLimit = 999.9f;
// Below this magnitude the scaled value stays under 2^52, where adding 0.5 is exact, and its
// whole part fits 32 bits.
constexpr double kFastLimit = 1e9;

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

std::uint64_t DigitPair(std::uint32_t below100)
{
    std::uint16_t pair;
    std::memcpy(&pair, &kDigitPairs[2 * below100], 2);
    return pair;
}

// The magnitude times 10^4, rounded half away from zero: add a half, then cut the fraction.
std::int64_t Scaled(double magnitude)
{
    return static_cast<std::int64_t>(magnitude * 10000.0 + 0.5);
}

// Every number below kShortLimit is written in the same steps whatever its digits and sign: a
// fresh process runs through a RAW file once, too few times for the branch predictor to learn
// how many digits come next, and a mispredicted branch costs more than the rest of a number.
// A "-" is written and kept for a set sign bit; "ddd.ffff" is made in one word, its leading
// zeros shifted out, and stored whole. The caller's buffer has the room for the bytes past it.
char* PutShort(char* out, float x)
{
    static_assert(std::endian::native == std::endian::little, "the first char is the low byte");
    *out = '-';
    out += std::signbit(x);
    const auto scaled = static_cast<std::uint32_t>(Scaled(std::fabs(static_cast<double>(x))));
    const std::uint32_t whole = scaled / 10000;
    const std::uint32_t fraction = scaled % 10000;
    const std::uint64_t text = ('0' + whole / 100) | DigitPair(whole % 100) << 8 |
                               std::uint64_t{'.'} << 24 | DigitPair(fraction / 100) << 32 |
                               DigitPair(fraction % 100) << 48;
    const int skipped = (whole < 100) + (whole < 10);
    const std::uint64_t shifted = text >> (8 * skipped);
    std::memcpy(out, &shifted, 8);
    return out + 8 - skipped;
}

[[gnu::noinline]] char* PutLong(char* out, float x)
{
    const double magnitude = std::fabs(static_cast<double>(x));
    if (!(magnitude < kFastLimit)) {
        // Huge values, infinities and NaNs: the general formatter prints or refuses them.
        std::string text;
        AppendFixed(text, x, 4, TZeroSign::SignBit);
        std::memcpy(out, text.data(), text.size());
        return out + text.size();
    }
    if (std::signbit(x))
        *out++ = '-';
    const auto scaled = static_cast<std::uint64_t>(Scaled(magnitude));
    auto whole = static_cast<std::uint32_t>(scaled / 10000);
    const auto fraction = static_cast<std::uint32_t>(scaled % 10000);
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        *out++ = reversed[--count];
    *out++ = '.';
    std::memcpy(out, &kDigitPairs[2 * (fraction / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (fraction % 100)], 2);
    return out + 4;
}

char* PutNumber(char* out, float x)
{
    return std::fabs(x) < kShortLimit ? PutShort(out, x) : PutLong(out, x);
}

} // namespace

char* PutRawNumber(char* out, float x)
{
    return PutNumber(out, x);
}

char* PutRawLine(char* out, const float (&coordinates)[9])
{
    out = PutNumber(out, coordinates[0]);
    for (int i = 1; i < 9; ++i) {
        std::memcpy(out, "  ", 2);
        out = PutNumber(out + 2, coordinates[i]);
    }
    std::memcpy(out, "\r\n", 2);
    return out + 2;
}

} // namespace mesh

// PutRawNumber: a single times 10^4 is exact in double (24 + 14 mantissa bits), so rounding the
// product rounds the exact value, and the rest is integer digits.
#include "base/raw_number.h"

#include "base/fixed_decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace mesh {

namespace {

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

char* PutWhole(char* out, std::uint32_t whole)
{
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

} // namespace

char* PutRawNumber(char* out, float x)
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
    // Half away from zero on a non-negative exact value: add a half, then cut the fraction.
    const auto scaled = static_cast<std::uint64_t>(magnitude * 10000.0 + 0.5);
    out = PutWhole(out, static_cast<std::uint32_t>(scaled / 10000));
    const auto fraction = static_cast<std::uint32_t>(scaled % 10000);
    *out++ = '.';
    std::memcpy(out, &kDigitPairs[2 * (fraction / 100)], 2);
    std::memcpy(out + 2, &kDigitPairs[2 * (fraction % 100)], 2);
    return out + 4;
}

} // namespace mesh

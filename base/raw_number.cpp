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

// Below this magnitude the scaled value stays under 2^32, where adding 0.5 is exact and the
// digits come from 32-bit arithmetic.
constexpr double kFastLimit = 400000.0;

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

[[gnu::noinline]] char* PutHuge(char* out, float x)
{
    // Huge values, infinities and NaNs: the general formatter prints or refuses them.
    std::string text;
    AppendFixed(text, x, 4, TZeroSign::SignBit);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// Branches on the digits and the sign, not arithmetic on them: the branches are predicted (most
// coordinates have one or two digits before the point), so the next number's position is known
// at once and numbers are made side by side; a position computed from the digits would make
// each number wait for the one before.
char* PutNumber(char* out, float x)
{
    const double magnitude = std::fabs(static_cast<double>(x));
    if (!(magnitude < kFastLimit)) [[unlikely]]
        return PutHuge(out, x);
    if (std::signbit(x))
        *out++ = '-';
    // Half away from zero on a non-negative exact value: add a half, then cut the fraction.
    const auto scaled = static_cast<std::uint32_t>(magnitude * 10000.0 + 0.5);
    std::uint32_t whole = scaled / 10000;
    const std::uint32_t fraction = scaled % 10000;
    if (whole < 10) {
        *out++ = static_cast<char>('0' + whole);
    } else if (whole < 100) {
        std::memcpy(out, &kDigitPairs[2 * whole], 2);
        out += 2;
    } else {
        char reversed[10];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (count > 0)
            *out++ = reversed[--count];
    }
    *out = '.';
    std::memcpy(out + 1, &kDigitPairs[2 * (fraction / 100)], 2);
    std::memcpy(out + 3, &kDigitPairs[2 * (fraction % 100)], 2);
    return out + 5;
}

} // namespace

char* PutRawNumber(char* out, float x)
{
    return PutNumber(out, x);
}

char* TRawNumberCache::Put(char* out, float x)
{
    const auto bits = std::bit_cast<std::uint32_t>(x);
    TEntry& entry = entries_[(bits * 0x9E3779B1u) >> 24];
    if (const std::uint8_t length = entry.Length; entry.Bits == bits && length != 0) {
        std::memcpy(out, &entry, sizeof entry);
        return out + length;
    }
    return PutAndKeep(out, x, entry);
}

char* TRawNumberCache::PutAndKeep(char* out, float x, TEntry& entry)
{
    char* end = PutNumber(out, x);
    const auto length = static_cast<std::size_t>(end - out);
    if (length <= sizeof entry.Text) {
        // The whole field: a copy of fixed size is no call, and what follows the text is never
        // read back (kRawNumberMaxLength bytes from out are the caller's).
        std::memcpy(entry.Text, out, sizeof entry.Text);
        entry.Length = static_cast<std::uint8_t>(length);
        entry.Bits = std::bit_cast<std::uint32_t>(x);
    }
    return end;
}

char* PutRawLine(char* out, const float (&coordinates)[9], TRawNumberCache& cache)
{
    out = cache.Put(out, coordinates[0]);
    for (int i = 1; i < 9; ++i) {
        std::memcpy(out, "  ", 2);
        out = cache.Put(out + 2, coordinates[i]);
    }
    std::memcpy(out, "\r\n", 2);
    return out + 2;
}

} // namespace mesh

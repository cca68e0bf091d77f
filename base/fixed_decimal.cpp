// AppendFixed: scaling a double by 10^4 is exact in long double (53 + 10 mantissa bits), so
// the rounding sees the exact value and needs no decimal expansion.
#include "base/fixed_decimal.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

static_assert(sizeof(long double) > sizeof(double) ||
                  std::numeric_limits<long double>::digits >= 64,
              "exact scaling needs a long double of at least 64 mantissa bits");

namespace {

constexpr std::array<long double, 5> kPowersOfTen = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};

void AppendDigits(std::string& out, std::uint64_t value, int decimals)
{
    char digits[24];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0 || count <= decimals);
    for (int i = count - 1; i >= 0; --i) {
        out += digits[i];
        if (i == decimals && decimals > 0)
            out += '.';
    }
}

// For magnitudes past 2^63 / 10^decimals: the rounded scaled value is a whole number that
// "%.0Lf" prints exactly and without any locale-dependent character.
void AppendLargeDigits(std::string& out, long double rounded, int decimals)
{
    char digits[5000];
    int count = std::snprintf(digits, sizeof digits, "%.0Lf", rounded);
    std::string text(digits, static_cast<std::size_t>(count));
    out.append(text, 0, text.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += '.';
        out.append(text, text.size() - static_cast<std::size_t>(decimals), std::string::npos);
    }
}

} // namespace

void AppendFixed(std::string& out, double x, int decimals, TZeroSign zeroSign)
{
    if (!std::isfinite(x))
        throw std::domain_error("number out of range");
    if (decimals < 0 || decimals > 4)
        throw std::invalid_argument("decimals out of range");

    bool negative = zeroSign == TZeroSign::SignBit ? std::signbit(x) : x < 0.0;
    if (negative)
        out += '-';
    long double scaled = std::fabs(static_cast<long double>(x)) * kPowersOfTen[decimals];
    long double rounded = std::roundl(scaled);
    if (rounded < 9.2e18L)
        AppendDigits(out, static_cast<std::uint64_t>(rounded), decimals);
    else
        AppendLargeDigits(out, rounded, decimals);
}

std::string ShortFixedText(double x, int decimals)
{
    std::string text = FixedText(x, decimals, TZeroSign::NegativeValuesOnly);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

// PutStepReal: std::to_chars' shortest round-trip digits, reshaped into STEP's REAL grammar, with
// a short way for the few-decimal figures a fastener's dimensions are made of.
#include "step/step_real.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace {

// Figures of up to kMostPlaces decimals below kShortLimit: there 10^(kMostPlaces + 1) · x stays
// below 2^50, where a double's spacing is far below one, so a decimal of at most kMostPlaces
// places that reads back as x can only be round(x · 10^kMostPlaces) / 10^kMostPlaces, and no
// other decimal of as many digits reads back as x.
constexpr int kMostPlaces = 6;
constexpr double kShortScale = 1e6;
constexpr double kShortLimit = 1e7;

// The shortest text of a positive x below kShortLimit where it has at most kMostPlaces
// decimals, in the fixed form std::to_chars gives it; nullptr where to_chars would write
// another text (more decimals, or an exponent because it is shorter: 1e-05, 1e+06).
char* PutShortReal(char* at, double x)
{
    const auto scaled = static_cast<std::uint64_t>(x * kShortScale + 0.5);
    // One division of two exact values rounds once: the decimal reads back as x exactly when
    // this holds.
    if (scaled == 0 || static_cast<double>(scaled) / kShortScale != x)
        return nullptr;
    // The same decimal with its trailing zeros dropped: the fewest places, the fewest digits.
    std::uint64_t n = scaled;
    int places = kMostPlaces;
    while (places > 0 && n % 10 == 0) {
        n /= 10;
        --places;
    }
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    const int length = static_cast<int>(end - digits);
    // Only a whole number keeps trailing zeros, which count as no significant digits.
    int significant = length;
    for (std::uint64_t m = n; m % 10 == 0; m /= 10)
        --significant;
    // std::to_chars takes the shorter of its fixed and exponent forms, the fixed at a tie; the
    // exponent here has two digits.
    const int whole = length - places;
    const int fixed = whole > 0 ? length + (places > 0 ? 1 + places : 0) : 2 + places;
    const int scientific = significant + (significant > 1 ? 1 : 0) + 4;
    if (fixed > scientific)
        return nullptr;
    if (whole > 0) {
        std::memcpy(at, digits, static_cast<std::size_t>(whole));
        at += whole;
    } else {
        *at++ = '0';
    }
    *at++ = '.';
    for (int zero = whole; zero < 0; ++zero)
        *at++ = '0';
    const char* fraction = digits + std::max(whole, 0);
    std::memcpy(at, fraction, static_cast<std::size_t>(end - fraction));
    return at + (end - fraction);
}

// The general way: to_chars writes "35", "2.5", "1e-05" or "1.2e+20", the mantissa, then
// perhaps "e".
char* PutAnyReal(char* at, double x)
{
    char digits[kStepRealRoom];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x);
    assert(error == std::errc());
    const char* exponent = std::find(digits, end, 'e');
    const std::size_t mantissa = static_cast<std::size_t>(exponent - digits);
    std::memcpy(at, digits, mantissa);
    at += mantissa;
    if (std::memchr(digits, '.', mantissa) == nullptr)
        *at++ = '.';
    if (exponent != end) {
        *at++ = 'E';
        const std::size_t rest = static_cast<std::size_t>(end - exponent - 1);
        std::memcpy(at, exponent + 1, rest);
        at += rest;
    }
    return at;
}

} // namespace

char* PutStepReal(char* at, double x)
{
    if (!std::isfinite(x))
        throw std::domain_error("a STEP coordinate is not a finite number");
    if (x == 0.0) {
        std::memcpy(at, "0.", 2);
        return at + 2;
    }
    // to_chars writes a negative number as the minus and the positive one's text.
    if (x < 0.0)
        *at++ = '-';
    const double magnitude = std::fabs(x);
    if (magnitude < kShortLimit)
        if (char* end = PutShortReal(at, magnitude))
            return end;
    return PutAnyReal(at, magnitude);
}

void AppendStepReal(std::string& out, double x)
{
    char buffer[kStepRealRoom];
    out.append(buffer, PutStepReal(buffer, x));
}

char* TStepRealTexts::Keep(char* at, double magnitude, std::size_t slot)
{
    // The room ahead of `at` takes the text first; a slot has no more room than the text.
    const char* end = PutStepReal(at, magnitude);
    bits_[slot] = std::bit_cast<std::uint64_t>(magnitude);
    lengths_[slot] = static_cast<std::uint8_t>(end - at);
    std::memcpy(texts_[slot].data(), at, lengths_[slot]);
    return at + lengths_[slot];
}

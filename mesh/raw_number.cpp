// PutRawNumber: a single times 10^4 is exact in double (24 + 14 mantissa bits), so rounding the
// product rounds the exact value, and the rest is integer digits.
#include "mesh/raw_number.h"

#include "model/fixed_decimal.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace mesh {

namespace {

// Below this magnitude the scaled value fits an unsigned 64-bit integer with room to spare.
constexpr double kFastLimit = 1e14;

char* PutDigits(char* out, std::uint64_t scaled)
{
    char reversed[24];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        reversed[count++] = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    }
    reversed[count++] = '.';
    do {
        reversed[count++] = static_cast<char>('0' + scaled % 10);
        scaled /= 10;
    } while (scaled != 0);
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
    return PutDigits(out, static_cast<std::uint64_t>(std::round(magnitude * 10000.0)));
}

} // namespace mesh

// AppendFloat: shortest round-trip float digits through std::to_chars, which knows no locale.
#include "formats/float_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

void AppendFloat(std::string& out, float x)
{
    if (!std::isfinite(x))
        throw std::domain_error("a mesh coordinate is not a finite number");
    if (x == 0.0f)
        x = 0.0f;
    // The longest plain form of a float is a subnormal: "-0." and 45 digits after the point.
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed);
    assert(error == std::errc());
    out.append(buffer, end);
}

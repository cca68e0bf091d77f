// AppendFloat: shortest round-trip float digits through std::to_chars, which knows no locale.
#include "formats/float_text.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

char* PutFloat(char* at, float x)
{
    if (!std::isfinite(x))
        throw std::domain_error("a mesh coordinate is not a finite number");
    if (x == 0.0f)
        x = 0.0f;
    const auto [end, error] = std::to_chars(at, at + kFloatTextRoom, x, std::chars_format::fixed);
    assert(error == std::errc());
    return end;
}

void AppendFloat(std::string& out, float x)
{
    char buffer[kFloatTextRoom];
    out.append(buffer, PutFloat(buffer, x));
}

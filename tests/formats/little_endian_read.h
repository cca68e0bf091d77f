// Test helpers: little-endian words and floats read back out of a binary file's bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

inline std::uint32_t Uint32At(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline float FloatAt(const std::string& bytes, std::size_t at)
{
    const std::uint32_t word = Uint32At(bytes, at);
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

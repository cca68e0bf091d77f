// Little-endian integers and IEEE floats stored into a byte buffer, whatever the host's order.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Each stores its value at `at` and returns the byte after it. A little-endian host stores the
// value's own bytes in one move; another host puts them in order one by one.
inline char* PutUint16(char* at, std::uint16_t value)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, 2);
    } else {
        at[0] = static_cast<char>(value & 0xFF);
        at[1] = static_cast<char>(value >> 8);
    }
    return at + 2;
}

inline char* PutUint32(char* at, std::uint32_t value)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, 4);
    } else {
        at[0] = static_cast<char>(value & 0xFF);
        at[1] = static_cast<char>((value >> 8) & 0xFF);
        at[2] = static_cast<char>((value >> 16) & 0xFF);
        at[3] = static_cast<char>(value >> 24);
    }
    return at + 4;
}

inline char* PutFloat32(char* at, float value)
{
    return PutUint32(at, std::bit_cast<std::uint32_t>(value));
}

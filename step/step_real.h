// STEP's REAL text: the shortest decimal digits that read back as the same double, always with a
// decimal point, written without the locale.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Room enough for any double's text: sign, 17 digits, point, "E-308".
inline constexpr std::size_t kStepRealRoom = 32;

// Writes x at `at` (kStepRealRoom characters of room) as a REAL of ISO 10303-21: a digit before
// a "." that is always there, an exponent "E" where the shortest digits need one: "0.", "35.",
// "-2.5", "1.E-05", "1.2345678901234567E+20". Negative zero is "0.". Returns the end. Throws
// std::domain_error for infinities and NaNs, which a STEP file cannot hold.
char* PutStepReal(char* at, double x);

void AppendStepReal(std::string& out, double x);

// The texts of the reals a file holds, kept by value: a solid's coordinates come back over and
// over (a point's mirror image, the rings' radii and heights), and a text taken from here costs
// a tenth of making the shortest digits again.
class TStepRealTexts {
public:
    // PutStepReal's text of x at `at` (kStepRealRoom characters of room).
    char* Put(char* at, double x);

private:
    // Makes the text of a magnitude not kept in its slot, and keeps it there.
    char* Keep(char* at, double magnitude, std::size_t slot);

    // A positive double's text is at most 23 characters: 17 digits, the point, "E-308".
    static constexpr std::size_t kTextRoom = 23;
    static constexpr int kSlotBits = 10;
    static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
    // Each slot: the bits of a magnitude (0, which Put never keeps, marks a free slot), its
    // text and the text's length; only the bits are set before a slot is used.
    std::array<std::uint64_t, kSlots> bits_{};
    std::array<std::uint8_t, kSlots> lengths_;
    std::array<std::array<char, kTextRoom>, kSlots> texts_;
};

inline char* TStepRealTexts::Put(char* at, double x)
{
    static_assert(1 + kTextRoom <= kStepRealRoom);
    // Zero, which has no sign in the file, and what no file can hold go the general way.
    if (x == 0.0 || !std::isfinite(x))
        return PutStepReal(at, x);
    if (x < 0.0)
        *at++ = '-';
    const double magnitude = std::fabs(x);
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::size_t slot = (bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits);
    if (bits_[slot] != bits)
        return Keep(at, magnitude, slot);
    // The whole slot is copied, fixed in size; the room holds it, and only its length counts.
    std::memcpy(at, texts_[slot].data(), kTextRoom);
    return at + lengths_[slot];
}

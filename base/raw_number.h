// The RAW file's number text: four decimals, halves away from zero, "-" on every sign bit.
#pragma once

#include <cstdint>

namespace mesh {

// The longest text PutRawNumber writes: a sign, the 39 digits of the largest single, the point
// and four decimals.
inline constexpr int kRawNumberMaxLength = 45;
// The longest line PutRawLine writes: nine numbers, two blanks between each two, CR LF.
inline constexpr int kRawLineMaxLength = 9 * kRawNumberMaxLength + 8 * 2 + 2;

// Writes x's text at out and returns the position after it. The text is that of the exact
// single-precision value, rounded to four decimals half away from zero; negative zero and
// negative values that round to zero keep their "-". Throws std::domain_error for infinities
// and NaNs.
char* PutRawNumber(char* out, float x);

// The texts of the numbers written last, by their bits. A RAW file holds a few hundred distinct
// numbers among thousands (M10I: 394 among 13,014), and copying a number's text costs a few
// times less than making it: nine in ten come from here.
class TRawNumberCache {
public:
    // PutRawNumber's text for x at out; the kRawNumberMaxLength bytes from out must be
    // writable, as bytes past the text may be overwritten.
    char* Put(char* out, float x);

private:
    struct TEntry {
        char Text[11];
        std::uint8_t Length; // 0: no number yet
        std::uint32_t Bits;
    };
    static_assert(sizeof(TEntry) == 16);
    [[gnu::noinline]] char* PutAndKeep(char* out, float x, TEntry& entry);
    // A page of them: the table starts empty in every run, and each fresh page costs the
    // program as much as a few hundred numbers do.
    TEntry entries_[256] = {};
};

// Writes a triangle's line, its nine coordinates as PutRawNumber writes them with two blanks
// between each two and CR LF after the last, and returns the position after it; the
// kRawLineMaxLength bytes from out must be writable.
char* PutRawLine(char* out, const float (&coordinates)[9], TRawNumberCache& cache);

} // namespace mesh

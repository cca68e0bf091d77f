// The RAW file's number text: four decimals, halves away from zero, "-" on every sign bit.
#pragma once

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

// Writes a triangle's line, its nine coordinates as PutRawNumber writes them with two blanks
// between each two and CR LF after the last, and returns the position after it; the
// kRawLineMaxLength bytes from out must be writable.
char* PutRawLine(char* out, const float (&coordinates)[9]);

} // namespace mesh

// The RAW file's number text: four decimals, halves away from zero, "-" on every sign bit.
#pragma once

namespace mesh {

// The longest text PutRawNumber writes: a sign, the 39 digits of the largest single, the point
// and four decimals.
inline constexpr int kRawNumberMaxLength = 45;

// Writes x's text at out and returns the position after it. The text is that of the exact
// single-precision value, rounded to four decimals half away from zero; negative zero and
// negative values that round to zero keep their "-". Throws std::domain_error for infinities
// and NaNs.
char* PutRawNumber(char* out, float x);

} // namespace mesh

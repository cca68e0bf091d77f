// Locale-free float text for the mesh formats: the fewest digits that read back as the same float.
#pragma once

#include <cstddef>
#include <string>

// Room enough for any float's text: a subnormal's sign, "0." and up to 46 digits after it.
inline constexpr std::size_t kFloatTextRoom = 64;

// Appends x in plain decimal notation ("12.5", "-0.001", "35"): no exponent, "." as the point,
// the shortest digits that parse back to exactly x. Zero is "0" whatever its sign bit, so a
// point on an axis never reads "-0". Throws std::domain_error for infinities and NaNs.
void AppendFloat(std::string& out, float x);

// The same text written at `at`, which has room for kFloatTextRoom characters; returns the end.
char* PutFloat(char* at, float x);

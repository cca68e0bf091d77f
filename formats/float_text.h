// Locale-free float text for the mesh formats: the fewest digits that read back as the same float.
#pragma once

#include <string>

// Appends x in plain decimal notation ("12.5", "-0.001", "35"): no exponent, "." as the point,
// the shortest digits that parse back to exactly x. Zero is "0" whatever its sign bit, so a
// point on an axis never reads "-0". Throws std::domain_error for infinities and NaNs.
void AppendFloat(std::string& out, float x);

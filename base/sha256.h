// SHA-256 of a byte string, as lower-case hex: file fingerprints for manifests and tests.
#pragma once

#include <string>
#include <string_view>

// Uses the processor's SHA instructions where it has them.
std::string Sha256Hex(std::string_view bytes);
// The same digest computed without them, for tests that hold the two against each other.
std::string Sha256HexPortable(std::string_view bytes);

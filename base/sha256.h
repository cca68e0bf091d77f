// SHA-256 of a byte string, as lower-case hex: file fingerprints for manifests and tests.
#pragma once

#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

// Test helper: whole-file comparison against the expected bytes in tests/formats/data.
#pragma once

#include <string>

// Compares bytes with tests/formats/data/<fileName>. On a mismatch the test fails, naming the
// first differing byte, and leaves the actual bytes in the build tree as
// <build>/tests/formats/actual/<fileName>, named in the message. With TORVEX_UPDATE_GOLDEN=1
// in the environment the expected file is rewritten instead.
void ExpectGolden(const std::string& bytes, const std::string& fileName);

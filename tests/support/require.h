// TORVEX_SKIP: skips a test whose tool or locale is missing, unless TORVEX_REQUIRE_ALL=1 says
// that everything must be there (the test command sets it), when the skip is a failure.
#pragma once

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

inline bool EverythingRequired()
{
    const char* value = std::getenv("TORVEX_REQUIRE_ALL");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

#define TORVEX_SKIP(reason)                                                                        \
    do {                                                                                           \
        if (EverythingRequired())                                                                  \
            GTEST_FAIL() << "required but missing: " << (reason);                                  \
        GTEST_SKIP() << (reason);                                                                  \
    } while (false)

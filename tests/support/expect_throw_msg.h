// EXPECT_THROW_MSG: a statement must throw an exception of a type with exactly this message.
#pragma once

#include <gtest/gtest.h>
#include <string>

#define EXPECT_THROW_MSG(statement, exception_type, message)                                       \
    do {                                                                                           \
        try {                                                                                      \
            statement;                                                                             \
            ADD_FAILURE() << #statement " threw nothing";                                          \
        } catch (const exception_type& thrown) {                                                   \
            EXPECT_EQ(std::string(thrown.what()), std::string(message)) << #statement;             \
        }                                                                                          \
    } while (false)

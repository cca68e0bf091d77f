// ERunError, the generation run's own error: a failed converter start.
#pragma once

#include <stdexcept>

class ERunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

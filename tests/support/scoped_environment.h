// TScopedEnvironment: one environment variable changed for a scope and put back afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class TScopedEnvironment {
public:
    // value nullptr unsets the variable.
    TScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        Set(value);
    }
    ~TScopedEnvironment() { Set(old_ ? old_->c_str() : nullptr); }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    void Set(const char* value)
    {
        if (value)
            ::setenv(name_.c_str(), value, 1);
        else
            ::unsetenv(name_.c_str());
    }
    std::string name_;
    std::optional<std::string> old_;
};

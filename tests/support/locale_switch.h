// TLocaleSwitch: the C and C++ locales switched for a scope, or word that the locale is missing.
#pragma once

#include <clocale>
#include <locale>
#include <string>

class TLocaleSwitch {
public:
    explicit TLocaleSwitch(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (active_)
            previousGlobal_ = std::locale::global(std::locale(name));
    }
    ~TLocaleSwitch()
    {
        if (active_)
            std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previous_.c_str());
    }
    TLocaleSwitch(const TLocaleSwitch&) = delete;
    TLocaleSwitch& operator=(const TLocaleSwitch&) = delete;
    bool Active() const { return active_; }

private:
    std::string previous_;
    std::locale previousGlobal_;
    bool active_ = false;
};

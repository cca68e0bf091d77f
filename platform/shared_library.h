// TSharedLibrary: a shared library loaded while the program runs, for what only some runs need.
#pragma once

#include <string>

namespace platform {

// The library found by its file name ("libzip.so.4") as the dynamic loader finds it, loaded
// for the rest of the process: it is never unloaded, so function addresses taken from it stay
// valid in every thread and after this object is gone. Loading a library the process already
// holds (one a test links) hands back that one.
class TSharedLibrary {
public:
    // Throws EInOutError("Cannot load library <name>", the loader's reason).
    explicit TSharedLibrary(std::string name);

    // The function of that name, of type F (the declaration in the library's header, so that the
    // compiler checks every call). Throws EInOutError("Cannot load library <name>", the
    // loader's reason, which names the missing symbol).
    template <class F> F* Function(const char* symbol) const
    {
        return reinterpret_cast<F*>(Address(symbol));
    }

private:
    void* Address(const char* symbol) const;

    std::string name_;
    void* handle_;
};

} // namespace platform

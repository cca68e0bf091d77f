// TSharedLibrary: dlopen and dlsym, with dlerror's text as the reason of a failure.
#include "platform/shared_library.h"

#include "platform/platform.h"

#include <dlfcn.h>

namespace platform {

namespace {

// `reason` is dlerror's text, which the next dl call may overwrite: it is copied at once.
[[noreturn]] void ThrowLoadError(const std::string& name, const char* reason)
{
    throw EInOutError("Cannot load library " + name, reason != nullptr ? reason : "");
}

} // namespace

TSharedLibrary::TSharedLibrary(std::string name)
    : name_(std::move(name)), handle_(::dlopen(name_.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle_ == nullptr)
        ThrowLoadError(name_, ::dlerror());
}

void* TSharedLibrary::Address(const char* symbol) const
{
    // A symbol may have the address 0; only dlerror tells a failure apart.
    ::dlerror();
    void* address = ::dlsym(handle_, symbol);
    if (const char* reason = ::dlerror(); reason != nullptr)
        ThrowLoadError(name_, reason);
    return address;
}

} // namespace platform

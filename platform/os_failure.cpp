// Reasons of failed system calls as English text, and the one path from errno to EInOutError.
#include "platform/os_failure.h"

#include "platform/escaped_text.h"
#include "platform/platform.h"

#include <cerrno>
#include <clocale>
#include <cstring>
#include <locale.h>
#include <new>

namespace platform {

namespace {

class TPlatformCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "torvex platform"; }
    std::string message(int) const override { return "Not a regular file"; }
};

locale_t CLocale()
{
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0))
        throw std::bad_alloc();
    return c;
}

} // namespace

std::error_code NotARegularFile()
{
    static const TPlatformCategory category;
    return {1, category};
}

void ThrowErrno()
{
    throw std::system_error(errno, std::generic_category());
}

std::string ReasonText(std::error_code code)
{
    if (code.category() != std::generic_category())
        return code.message();
    return ::strerror_l(code.value(), CLocale());
}

void ThrowInOutError(const std::string& message, std::error_code code)
{
    throw EInOutError(message, ReasonText(code));
}

std::string CannotCreate(const std::string& path)
{
    return "Cannot create file " + EscapeControlCharacters(path);
}

std::string ReasonOf(const std::exception& error)
{
    if (const auto* failure = dynamic_cast<const EFailure*>(&error))
        return failure->Reason();
    return {};
}

} // namespace platform

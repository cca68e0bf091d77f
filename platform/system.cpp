// Program directory and today's date.
#include "platform/platform.h"

#include <clocale>
#include <ctime>
#include <locale.h>
#include <unistd.h>

namespace platform {

std::string DirectoryPart(const std::string& path)
{
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ProgramDirectory()
{
    // The executable does not move while it runs: looked up once, however often it is asked.
    static const std::string directory = [] {
        std::string target(4096, '\0');
        ssize_t length = ::readlink("/proc/self/exe", target.data(), target.size());
        if (length <= 0)
            return std::string();
        target.resize(static_cast<std::size_t>(length));
        return DirectoryPart(target);
    }();
    return directory;
}

std::string ShortDate()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The user's date format without touching the process-wide locale.
    locale_t userTime = ::newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    char text[128];
    std::size_t length = 0;
    if (userTime != static_cast<locale_t>(0)) {
        length = ::strftime_l(text, sizeof text, "%x", &local, userTime);
        ::freelocale(userTime);
    } else {
        length = std::strftime(text, sizeof text, "%x", &local);
    }
    return std::string(text, length);
}

} // namespace platform

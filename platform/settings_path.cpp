// DefaultSettingsPath: the settings file in the user's configuration folder.
#include "platform/file_bytes.h"
#include "platform/settings_file.h"

#include <charconv>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace {

std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    // Not getpwuid: it needs the name-service modules, which a statically linked program
    // cannot load. A user known only to a directory service has HOME set by the login anyway.
    try {
        if (std::optional<std::string> passwd = ReadWholeFile("/etc/passwd"))
            if (auto home = HomeInPasswd(*passwd, ::geteuid()))
                return *home;
    } catch (const std::system_error&) {
    }
    return ".";
}

} // namespace

std::optional<std::string> HomeInPasswd(std::string_view passwd, unsigned userId)
{
    while (!passwd.empty()) {
        std::size_t lineEnd = passwd.find('\n');
        std::string_view line = passwd.substr(0, lineEnd);
        passwd.remove_prefix(lineEnd == std::string_view::npos ? passwd.size() : lineEnd + 1);
        // name:password:uid:gid:gecos:home:shell
        std::string_view fields[7];
        std::size_t count = 0;
        for (; count < 7 && !line.empty(); ++count) {
            std::size_t colon = line.find(':');
            fields[count] = line.substr(0, colon);
            line.remove_prefix(colon == std::string_view::npos ? line.size() : colon + 1);
        }
        unsigned uid = 0;
        const char* end = fields[2].data() + fields[2].size();
        if (count < 6 || fields[2].empty() ||
            std::from_chars(fields[2].data(), end, uid).ptr != end || uid != userId)
            continue;
        if (!fields[5].empty())
            return std::string(fields[5]);
    }
    return std::nullopt;
}

std::string DefaultSettingsPath()
{
    // A relative XDG_CONFIG_HOME is to be ignored, as an empty one is.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string base = configHome != nullptr && configHome[0] == '/' ? std::string(configHome)
                                                                     : HomeDirectory() + "/.config";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/torvex/TORVEX.INI";
}

} // namespace platform

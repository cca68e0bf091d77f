// MakeDirectories, over mkdir.
#include "platform/directories.h"

#include "platform/escaped_text.h"
#include "platform/os_failure.h"
#include "platform/platform.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace platform {

void MakeDirectories(const std::string& path)
{
    std::size_t end = 0;
    while (end != std::string::npos) {
        end = path.find('/', end + 1);
        const std::string part = path.substr(0, end);
        if (part.empty() || DirectoryExists(part))
            continue;
        if (::mkdir(part.c_str(), 0777) != 0 && !(errno == EEXIST && DirectoryExists(part)))
            ThrowInOutError("Cannot create directory " + EscapeControlCharacters(path),
                            std::error_code(errno, std::generic_category()));
    }
}

} // namespace platform

// MakeDirectories and CheckWritableDirectory, over mkdir and a probe file.
#include "platform/directories.h"

#include "platform/escaped_text.h"
#include "platform/os_failure.h"
#include "platform/platform.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

void CheckWritableDirectory(const std::string& path)
{
    const std::string probe = PathIn(path, ".torvex-probe-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        ThrowInOutError("Cannot write to directory " + EscapeControlCharacters(path),
                        std::error_code(errno, std::generic_category()));
    ::close(fd);
    ::unlink(probe.c_str());
}

} // namespace platform

// WriteAll and ReadWholeFile: the loops over read and write with their errno checks.
#include "platform/file_bytes.h"

#include "platform/os_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes the descriptor at the end of the scope, keeping errno for the failure being thrown.
class TReadDescriptor {
public:
    explicit TReadDescriptor(int fd) : fd_(fd) {}
    ~TReadDescriptor()
    {
        int error = errno;
        ::close(fd_);
        errno = error;
    }
    TReadDescriptor(const TReadDescriptor&) = delete;
    TReadDescriptor& operator=(const TReadDescriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

} // namespace

void WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (opened < 0) {
        if (errno == ENOENT)
            return std::nullopt;
        ThrowErrno();
    }
    TReadDescriptor fd(opened);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        ThrowErrno();
    if (S_ISDIR(info.st_mode))
        throw std::system_error(EISDIR, std::generic_category());
    if (!S_ISREG(info.st_mode))
        throw std::system_error(NotARegularFile());

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowErrno();
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace platform

// TFileLock: flock(LOCK_EX) on a file opened for writing, which NFS needs for its locks too.
#include "platform/file_lock.h"

#include "platform/os_failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

TFileLock::TFileLock(const std::string& path)
    : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666))
{
    if (fd_ < 0)
        ThrowErrno();
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        int error = errno;
        ::close(fd_);
        throw std::system_error(error, std::generic_category());
    }
}

TFileLock::~TFileLock()
{
    // Closing the only descriptor of the open file releases its lock.
    ::close(fd_);
}

} // namespace platform

// TFileLock: an exclusive advisory lock (flock) on a lock file, held for one scope.
#pragma once

#include <string>

namespace platform {

// Creates the lock file when it is missing and waits until no other process holds its lock.
// The file stays: removing it would let a process lock a file that another has just
// replaced. Throws std::system_error when it cannot be opened or locked.
class TFileLock {
public:
    explicit TFileLock(const std::string& path);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

private:
    int fd_;
};

} // namespace platform

// TStagedFile: temporary file beside the target, O_EXCL, written whole, then renamed over it.
#include "platform/staged_file.h"

#include "platform/file_bytes.h"
#include "platform/os_failure.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string HexText(unsigned long long value)
{
    constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    do {
        text.insert(text.begin(), kHex[value & 0xf]);
        value >>= 4;
    } while (value != 0);
    return text;
}

// ".<name>.<pid>-<count>-<clock>.tmp" beside the final file: hidden, unique among the
// processes of this machine and, through the clock, very likely among those of others sharing
// the folder; O_EXCL settles any collision.
std::string TemporaryPath(const std::string& finalPath)
{
    static std::atomic<unsigned> counter{0};
    std::size_t slash = finalPath.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return finalPath.substr(0, nameStart) + "." + finalPath.substr(nameStart) + "." +
           HexText(static_cast<unsigned long long>(::getpid())) + "-" + HexText(counter++) + "-" +
           HexText(static_cast<unsigned long long>(now.tv_nsec)) + ".tmp";
}

int CreateTemporary(const std::string& finalPath, std::string& temporaryPath)
{
    for (int attempt = 0;; ++attempt) {
        temporaryPath = TemporaryPath(finalPath);
        int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST || attempt == 100)
            ThrowErrno();
    }
}

// Writes, syncs and closes; close is checked too, where a network file system reports a full
// disk.
void FillAndClose(int fd, std::string_view bytes, TSync sync, const std::string& keepModeOf)
{
    try {
        struct stat old {};
        if (!keepModeOf.empty() && ::stat(keepModeOf.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
            ::fchmod(fd, old.st_mode & 07777) != 0)
            ThrowErrno();
        WriteAll(fd, bytes);
        if (sync == TSync::BeforeRename && ::fsync(fd) != 0)
            ThrowErrno();
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        ThrowErrno();
}

} // namespace

void IgnoreFileSizeSignal()
{
    static const bool done = [] {
        struct sigaction current {};
        if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(SIGXFSZ, &ignore, nullptr);
        }
        return true;
    }();
    (void)done;
}

TStagedFile::TStagedFile(std::string finalPath, std::string_view bytes, TSync sync,
                         const std::string& keepModeOf)
    : finalPath_(std::move(finalPath))
{
    IgnoreFileSizeSignal();
    int fd = CreateTemporary(finalPath_, temporaryPath_);
    try {
        FillAndClose(fd, bytes, sync, keepModeOf);
    } catch (...) {
        ::unlink(temporaryPath_.c_str());
        throw;
    }
}

TStagedFile::~TStagedFile()
{
    if (!temporaryPath_.empty())
        ::unlink(temporaryPath_.c_str());
}

TStagedFile::TStagedFile(TStagedFile&& other) noexcept
    : finalPath_(std::move(other.finalPath_)), temporaryPath_(std::move(other.temporaryPath_))
{
    other.temporaryPath_.clear();
}

void TStagedFile::PutInPlace()
{
    if (::rename(temporaryPath_.c_str(), finalPath_.c_str()) != 0)
        ThrowErrno();
    temporaryPath_.clear();
}

} // namespace platform

// TStagedFile: temporary file beside the target, O_EXCL, written whole, then renamed over it.
#include "platform/staged_file.h"

#include "platform/file_bytes.h"
#include "platform/os_failure.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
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

// Gathers small pieces of a file into one buffer and writes it when it is full: one write call
// for many pieces. A large piece goes out in a call of its own, after what the buffer holds:
// copying it first would cost more than the call it saves. So does a whole file given at once,
// and the buffer's pages are then never touched: every page is a fresh page for a program that
// writes one file and ends.
class TFileWriter {
public:
    explicit TFileWriter(int fd) : fd_(fd) {}

    void Put(std::string_view bytes)
    {
        if (bytes.size() >= kOwnCall) {
            Flush();
            WriteAll(fd_, bytes);
            written_ += bytes.size();
            return;
        }
        if (bytes.size() > sizeof buffer_ - used_)
            Flush();
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    void Flush()
    {
        WriteAll(fd_, std::string_view(buffer_, used_));
        written_ += used_;
        used_ = 0;
    }

    std::size_t Written() const { return written_; }

private:
    int fd_;
    std::size_t used_ = 0;
    std::size_t written_ = 0;
    static constexpr std::size_t kOwnCall = 4096;
    char buffer_[16 * 1024];
};

// Writes, syncs and closes; close is checked too, where a network file system reports a full
// disk. Returns the number of bytes written.
std::size_t FillAndClose(int fd, const std::function<void(const TPutBytes&)>& make, TSync sync,
                         const std::string& keepModeOf)
{
    std::size_t written = 0;
    try {
        struct stat old {};
        if (!keepModeOf.empty() && ::stat(keepModeOf.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
            ::fchmod(fd, old.st_mode & 07777) != 0)
            ThrowErrno();
        TFileWriter writer(fd);
        make([&writer](std::string_view bytes) { writer.Put(bytes); });
        writer.Flush();
        written = writer.Written();
        if (sync == TSync::BeforeRename && ::fsync(fd) != 0)
            ThrowErrno();
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0)
        ThrowErrno();
    return written;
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
    : TStagedFile(
          std::move(finalPath), [bytes](const TPutBytes& put) { put(bytes); }, sync, keepModeOf)
{
}

TStagedFile::TStagedFile(std::string finalPath, const std::function<void(const TPutBytes&)>& make,
                         TSync sync, const std::string& keepModeOf)
    : finalPath_(std::move(finalPath))
{
    IgnoreFileSizeSignal();
    int fd = CreateTemporary(finalPath_, temporaryPath_);
    try {
        size_ = FillAndClose(fd, make, sync, keepModeOf);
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
    : finalPath_(std::move(other.finalPath_)), temporaryPath_(std::move(other.temporaryPath_)),
      size_(other.size_)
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

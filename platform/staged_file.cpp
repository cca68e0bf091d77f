// TStagedFile: an unnamed file in the target's folder linked in at its name, or where a file is
// there already (or the file system makes no unnamed files) a temporary file beside it, O_EXCL,
// renamed over it; written whole either way.
#include "platform/staged_file.h"

#include "platform/file_bytes.h"
#include "platform/os_failure.h"
#include "platform/temporary_names.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The new temporary's descriptor; `made` gets the permission bits it was made with.
int CreateTemporary(int folderFd, const std::string& name, std::string& temporaryName,
                    std::optional<TRemovedOnSignal>& removal, unsigned& made)
{
    for (int attempt = 0;; ++attempt) {
        temporaryName = TemporaryName(name);
        // Registered before the file is there, so that no moment is left uncovered.
        removal.emplace(folderFd, temporaryName);
        const int fd = ::openat(folderFd, temporaryName.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 && ClaimTemporary(fd, made)) {
            removal->MarkMade();
            return fd;
        }
        if (fd >= 0) {
            // Taken for stale by the sweep of a run elsewhere (another machine or container
            // sharing the folder) in the moment before the lock: made again.
            ::close(fd);
            removal.reset();
            continue;
        }
        // Not ours to remove: the name is another's.
        removal.reset();
        if (errno != EEXIST || attempt == 100)
            ThrowErrno();
    }
}

// Whether a file opened O_TMPFILE can be given a name through /proc/self/fd without the
// privilege that linkat's AT_EMPTY_PATH asks for: /proc is mounted where it may not be.
bool CanNameUnnamedFiles()
{
    static const bool can = ::access("/proc/self/fd", X_OK) == 0;
    return can;
}

// An unnamed file in the folder, or -1 where the file system makes none (or refuses it for any
// other reason: the named temporary then meets the same cause and reports it). `made` gets its
// permission bits.
int CreateUnnamed(int folderFd, unsigned& made)
{
    if (!CanNameUnnamedFiles())
        return -1;
    const int fd = ::openat(folderFd, ".", O_WRONLY | O_TMPFILE | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return -1;
    }
    made = static_cast<unsigned>(info.st_mode & 0777);
    return fd;
}

// The unnamed file `fd` linked in at `name`; false with errno set when it cannot be (EEXIST:
// something is at the name).
bool LinkUnnamed(int fd, int folderFd, const std::string& name)
{
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    return ::linkat(AT_FDCWD, path.c_str(), folderFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// A file system that keeps its files in memory: a write call costs it little, a fresh page of
// the program's memory more.
bool KeepsFilesInMemory(int fd)
{
    struct statfs info {};
    return ::fstatfs(fd, &info) == 0 && (info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC);
}

// The sink a file is made into: its buffer is written out whenever it holds a piece. On tmpfs
// and ramfs a piece is kMemoryPiece: a write call costs them little, a fresh page of this
// program's memory more. On any other file system every write call that makes the file longer
// costs more (ext4 updates the inode and its page cache for each), so the pieces start at
// kFirstDiskPiece and double up to kLargestDiskPiece: a small file keeps a small buffer, a
// file of megabytes goes out in a few large writes. Only the pages of the buffer used are ever
// touched: a program that writes one file and ends pays for every page of it as a fresh one.
class TFileWriter final : public TByteSink {
public:
    explicit TFileWriter(int fd)
        : fd_(fd), inMemory_(KeepsFilesInMemory(fd)),
          writeAt_(inMemory_ ? kMemoryPiece : kFirstDiskPiece)
    {
    }

    char* Room([[maybe_unused]] std::size_t size) override
    {
        // Commit writes the buffer out once it holds a piece, and a piece leaves kMaxRoom over.
        assert(size <= kMaxRoom && used_ < writeAt_);
        if (!buffer_)
            buffer_ = std::make_unique_for_overwrite<char[]>(
                (inMemory_ ? kMemoryPiece : kLargestDiskPiece) + kMaxRoom);
        return buffer_.get() + used_;
    }

    void Commit(std::size_t size) override
    {
        assert(size <= kMaxRoom);
        used_ += size;
        if (used_ >= writeAt_) {
            Flush();
            if (!inMemory_)
                writeAt_ = std::min(2 * writeAt_, kLargestDiskPiece);
        }
    }

    // A whole file at once: one write call, the buffer left alone.
    void PutWhole(std::string_view bytes)
    {
        Flush();
        WriteAll(fd_, bytes);
        written_ += bytes.size();
    }

    void Flush()
    {
        WriteAll(fd_, std::string_view(buffer_.get(), used_));
        written_ += used_;
        used_ = 0;
    }

    std::size_t Written() const { return written_; }

private:
    static constexpr std::size_t kMemoryPiece = 16 * 1024;
    static constexpr std::size_t kFirstDiskPiece = 64 * 1024;
    static constexpr std::size_t kLargestDiskPiece = 512 * 1024;

    int fd_;
    bool inMemory_;
    std::size_t writeAt_;
    std::size_t used_ = 0;
    std::size_t written_ = 0;
    // On the heap, and only once a byte is put: a run that made megabytes before has freed
    // memory there to take it from, and a file written whole needs none.
    std::unique_ptr<char[]> buffer_;
};

// Writes (the whole bytes, or what make puts) and syncs; returns the number of bytes written.
// Closes the file when it fails.
std::size_t Fill(int fd, std::string_view bytes, const std::function<void(TByteSink&)>* make,
                 TSync sync, std::optional<unsigned> mode, unsigned made)
{
    std::size_t written = 0;
    try {
        if (mode && *mode != made && ::fchmod(fd, *mode) != 0)
            ThrowErrno();
        TFileWriter writer(fd);
        if (make != nullptr)
            (*make)(writer);
        else
            writer.PutWhole(bytes);
        writer.Flush();
        written = writer.Written();
        if (sync == TSync::BeforeRename && ::fsync(fd) != 0)
            ThrowErrno();
    } catch (...) {
        ::close(fd);
        throw;
    }
    return written;
}

// Fill, then close; close is checked too, where a network file system reports a full disk.
std::size_t FillAndClose(int fd, std::string_view bytes,
                         const std::function<void(TByteSink&)>* make, TSync sync,
                         std::optional<unsigned> mode, unsigned made)
{
    const std::size_t written = Fill(fd, bytes, make, sync, mode, made);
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

TStagedFile::TStagedFile(const TFolder& folder, std::string name, std::string_view bytes,
                         TSync sync, std::optional<unsigned> mode)
    : TStagedFile(folder, std::move(name), bytes, nullptr, sync, mode)
{
}

TStagedFile::TStagedFile(const TFolder& folder, std::string name,
                         const std::function<void(TByteSink&)>& make, TSync sync,
                         std::optional<unsigned> mode)
    : TStagedFile(folder, std::move(name), {}, &make, sync, mode)
{
}

TStagedFile::TStagedFile(const TFolder& folder, std::string name, std::string_view bytes,
                         const std::function<void(TByteSink&)>* make, TSync sync,
                         std::optional<unsigned> mode)
    : folderFd_(folder.Fd()), folderPath_(folder.PathOf("")), name_(std::move(name))
{
    IgnoreFileSizeSignal();
    unsigned made = 0;
    // Where no file is at the name, the new one needs no name until it is complete: linked in
    // then, it leaves nothing behind whenever the run ends before, and changes the folder once
    // where a temporary changes it twice (many threads writing into one folder wait for each
    // other's changes of it).
    if (!mode) {
        unnamedFd_ = CreateUnnamed(folderFd_, made);
        if (unnamedFd_ >= 0) {
            size_ = Fill(unnamedFd_, bytes, make, sync, mode, made);
            return;
        }
    }
    const int fd = CreateTemporary(folderFd_, name_, temporaryName_, removal_, made);
    try {
        size_ = FillAndClose(fd, bytes, make, sync, mode, made);
    } catch (...) {
        ::unlinkat(folderFd_, temporaryName_.c_str(), 0);
        throw;
    }
}

TStagedFile::~TStagedFile()
{
    if (unnamedFd_ >= 0)
        ::close(unnamedFd_);
    if (!temporaryName_.empty())
        ::unlinkat(folderFd_, temporaryName_.c_str(), 0);
}

TStagedFile::TStagedFile(TStagedFile&& other) noexcept
    : folderFd_(other.folderFd_), folderPath_(std::move(other.folderPath_)),
      name_(std::move(other.name_)), temporaryName_(std::move(other.temporaryName_)),
      removal_(std::move(other.removal_)), size_(other.size_), unnamedFd_(other.unnamedFd_)
{
    other.temporaryName_.clear();
    other.unnamedFd_ = -1;
}

void TStagedFile::PutInPlace()
{
    if (unnamedFd_ >= 0 && LinkUnnamedInPlace())
        return;
    if (::renameat(folderFd_, temporaryName_.c_str(), folderFd_, name_.c_str()) != 0)
        ThrowErrno();
    temporaryName_.clear();
    removal_.reset();
}

bool TStagedFile::LinkUnnamedInPlace()
{
    const int fd = std::exchange(unnamedFd_, -1);
    if (LinkUnnamed(fd, folderFd_, name_)) {
        if (::close(fd) == 0)
            return true;
        // The name was free before: taking it back leaves the folder as it was.
        const int cause = errno;
        ::unlinkat(folderFd_, name_.c_str(), 0);
        errno = cause;
        ThrowErrno();
    }
    // Something came to the name since the file was begun: the file is linked in under a
    // temporary name and renamed over it, which replaces that in one step.
    int cause = errno;
    for (int attempt = 0; cause == EEXIST && attempt <= 100; ++attempt) {
        temporaryName_ = TemporaryName(name_);
        removal_.emplace(folderFd_, temporaryName_);
        if (LinkUnnamed(fd, folderFd_, temporaryName_)) {
            removal_->MarkMade();
            if (::close(fd) != 0)
                ThrowErrno();
            return false;
        }
        cause = errno;
        removal_.reset();
        temporaryName_.clear();
    }
    ::close(fd);
    errno = cause;
    ThrowErrno();
}

std::optional<unsigned> ModeOf(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    return static_cast<unsigned>(info.st_mode & 0777);
}

std::optional<unsigned> ModeOfFile(const TFolder& folder, const std::string& name)
{
    struct stat info {};
    if (::fstatat(folder.Fd(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return ModeOf(info);
}

} // namespace platform

// Whole-file reading and writing: the one place where file failures become messages.
#include "platform/file_bytes.h"
#include "platform/platform.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string CannotCreate(const std::string& path)
{
    return "Cannot create file " + path;
}

} // namespace

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path)
{
    // Only a regular file: a FIFO would block the program, /dev/zero would never end.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            int error = errno;
            ::close(fd);
            errno = error;
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool FileExists(const std::string& path)
{
    // The system would see only the text before a NUL, some other file than the one named.
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool DirectoryExists(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::int64_t FileSize(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw EInOutError("Cannot read file " + path);
    return static_cast<std::int64_t>(info.st_size);
}

void WriteFileBytes(const std::string& path, std::string_view bytes)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        throw EInOutError(CannotCreate(path));
    bool written = WriteAll(fd, bytes);
    bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A short file would pass for a whole one with every reader: leave none.
        ::unlink(path.c_str());
        throw EInOutError(CannotCreate(path));
    }
}

std::string PathIn(const std::string& directory, const std::string& name)
{
    if (directory.empty())
        return name;
    if (directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

void WriteOutputFiles(const std::string& directory, const std::vector<TOutputFile>& files)
{
    for (const TOutputFile& file : files)
        WriteFileBytes(PathIn(directory, file.Name), file.Bytes);
}

void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines)
{
    std::size_t total = 0;
    for (const auto& line : lines)
        total += line.size() + 2;
    std::string bytes;
    bytes.reserve(total);
    for (const auto& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    WriteFileBytes(path, bytes);
}

std::vector<std::string> ReadLinesFile(const std::string& path)
{
    std::optional<std::string> read = ReadWholeFile(path);
    if (!read)
        throw EInOutError("Cannot read file " + path);
    const std::string& bytes = *read;

    constexpr std::size_t kMaxLineLength = 255;
    std::vector<std::string> lines;
    std::string line;
    bool lineOpen = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c == '\0' || c == '\x1a')
            break;
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            lineOpen = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        lineOpen = true;
        if (line.size() < kMaxLineLength)
            line += c;
    }
    if (lineOpen)
        lines.push_back(std::move(line));
    return lines;
}

} // namespace platform

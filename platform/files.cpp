// Whole-file reading and writing: the one place where file failures become messages.
#include "base/string_list.h"
#include "platform/escaped_text.h"
#include "platform/file_bytes.h"
#include "platform/os_failure.h"
#include "platform/platform.h"
#include "platform/staged_file.h"

#include <cassert>
#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace platform {

namespace {

std::string CannotRead(const std::string& path)
{
    return "Cannot read file " + EscapeControlCharacters(path);
}

// A directory at the name would only refuse the rename, after other files of the same output
// were already put in place: it is found before anything is written.
void RefuseDirectoryInTheWay(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        ThrowInOutError(CannotCreate(path), std::error_code(EISDIR, std::generic_category()));
}

TStagedFile Staged(const std::string& path, std::string_view bytes)
{
    try {
        return TStagedFile(path, bytes, TSync::No);
    } catch (const std::system_error& failure) {
        ThrowInOutError(CannotCreate(path), failure.code());
    }
}

TStagedFile Staged(const std::string& path, const TOutputFile& file)
{
    if (!file.MakeBytes)
        return Staged(path, file.Bytes);
    try {
        return TStagedFile(path, file.MakeBytes, TSync::No);
    } catch (const std::system_error& failure) {
        ThrowInOutError(CannotCreate(path), failure.code());
    }
}

void PutInPlace(TStagedFile& file)
{
    try {
        file.PutInPlace();
    } catch (const std::system_error& failure) {
        ThrowInOutError(CannotCreate(file.FinalPath()), failure.code());
    }
}

} // namespace

bool FileExists(const std::string& path)
{
    // The system would see only the text before a NUL, some other file than the one named.
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool PathExists(const std::string& path)
{
    if (path.find('\0') != std::string::npos)
        return false;
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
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
        ThrowInOutError(CannotRead(path), std::error_code(errno, std::generic_category()));
    return static_cast<std::int64_t>(info.st_size);
}

void WriteFileBytes(const std::string& path, std::string_view bytes)
{
    RefuseDirectoryInTheWay(path);
    TStagedFile file = Staged(path, bytes);
    PutInPlace(file);
}

std::string PathIn(const std::string& directory, const std::string& name)
{
    if (directory.empty())
        return name;
    if (directory.back() == '/')
        return directory + name;
    return directory + "/" + name;
}

std::string WholeBytes(const TOutputFile& file)
{
    if (!file.MakeBytes)
        return file.Bytes;
    TStringSink bytes;
    file.MakeBytes(bytes);
    return bytes.Take();
}

std::vector<std::size_t> WriteOutputFiles(const std::string& directory,
                                          const std::vector<TOutputFile>& files)
{
    for (const TOutputFile& file : files) {
        assert(!file.Name.empty() && file.Name.find('/') == std::string::npos &&
               "an output file's name is a bare name");
        RefuseDirectoryInTheWay(PathIn(directory, file.Name));
    }
    std::vector<TStagedFile> staged;
    staged.reserve(files.size());
    std::vector<std::size_t> sizes;
    for (const TOutputFile& file : files) {
        staged.push_back(Staged(PathIn(directory, file.Name), file));
        sizes.push_back(staged.back().Size());
    }
    for (auto file = staged.rbegin(); file != staged.rend(); ++file)
        PutInPlace(*file);
    return sizes;
}

void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines)
{
    WriteFileBytes(path, CrLfText(lines));
}

std::vector<std::string> ReadLinesFile(const std::string& path)
{
    std::string bytes;
    try {
        std::optional<std::string> read = ReadWholeFile(path);
        if (!read)
            ThrowInOutError(CannotRead(path), std::error_code(ENOENT, std::generic_category()));
        bytes = std::move(*read);
    } catch (const std::system_error& failure) {
        ThrowInOutError(CannotRead(path), failure.code());
    }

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

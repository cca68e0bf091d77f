// TStagedFile: a file's new bytes in a temporary file beside it, renamed over it when complete.
#pragma once

#include "platform/folder.h"
#include "platform/platform.h"
#include "platform/signal_cleanup.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace platform {

enum class TSync {
    No,           // safe against failed writes and other processes, not against a power loss
    BeforeRename, // the bytes are on the disk before the name points to them
};

// Where no file is at the final name (no `mode` to keep), the new file is made unnamed
// (O_TMPFILE) in the final file's folder and PutInPlace links it in at the name; nothing of it
// is left when the program ends before. Otherwise, and on a file system without unnamed files,
// the temporary file is created in the final file's folder (so the rename cannot cross file
// systems) under a TemporaryName of its own, with O_EXCL, and holds all bytes before
// PutInPlace renames it over the final name (a file that came to the name meanwhile is
// replaced so too). Until then the final file is untouched; a staged
// file that is never put in place removes its temporary file, and so does SIGINT, SIGTERM or
// SIGHUP meanwhile (TRemovedOnSignal). Construction also makes the process ignore SIGXFSZ, so
// that a file-size limit fails a write instead of killing the program. The folder must outlive
// the staged file. Failures throw std::system_error.
class TStagedFile {
public:
    // `name` is a bare name in the folder; `mode`: the permission bits the new file takes (the
    // old file's, to keep them), unset: those of a newly created file.
    TStagedFile(const TFolder& folder, std::string name, std::string_view bytes, TSync sync,
                std::optional<unsigned> mode = {});
    // The bytes that `make` puts into the sink, gathered in the sink's memory and written a
    // few pages at a time. An exception it throws removes the temporary file and passes on as
    // it is.
    TStagedFile(const TFolder& folder, std::string name,
                const std::function<void(TByteSink&)>& make, TSync sync,
                std::optional<unsigned> mode = {});
    ~TStagedFile();
    TStagedFile(TStagedFile&& other) noexcept;
    TStagedFile(const TStagedFile&) = delete;
    TStagedFile& operator=(const TStagedFile&) = delete;
    TStagedFile& operator=(TStagedFile&&) = delete;

    // The final file's path as the folder was given, for messages.
    std::string FinalPath() const { return folderPath_ + name_; }
    // The number of bytes the file holds.
    std::size_t Size() const { return size_; }
    void PutInPlace();

private:
    int folderFd_;
    std::string folderPath_; // the folder's path with its "/", "" for the current one
    std::string name_;
    std::string temporaryName_;               // "" once renamed
    std::optional<TRemovedOnSignal> removal_; // while the temporary file is there
    std::size_t size_ = 0;
    int unnamedFd_ = -1; // the unnamed file, open until it is linked in

    // Links the unnamed file in at the name and returns true, or under a temporary name
    // (something is at the name) and returns false for the rename to follow.
    bool LinkUnnamedInPlace();

    TStagedFile(const TFolder& folder, std::string name, std::string_view bytes,
                const std::function<void(TByteSink&)>* make, TSync sync,
                std::optional<unsigned> mode);
};

// The permission bits of the regular file `name` in the folder, unset when there is none (a
// link at the name is no file of ours: it is replaced, and its target's bits are not taken).
std::optional<unsigned> ModeOfFile(const TFolder& folder, const std::string& name);
// The same of what fstatat told of the name.
std::optional<unsigned> ModeOf(const struct stat& info);

// SIG_IGN for SIGXFSZ unless the program has a handler of its own; done once per process.
void IgnoreFileSizeSignal();

} // namespace platform

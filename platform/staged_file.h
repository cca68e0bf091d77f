// TStagedFile: a file's new bytes in a temporary file beside it, renamed over it when complete.
#pragma once

#include "platform/platform.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

enum class TSync {
    No,           // safe against failed writes and other processes, not against a power loss
    BeforeRename, // the bytes are on the disk before the name points to them
};

// The temporary file is created in the final file's directory (so the rename cannot cross
// file systems) under a hidden name of its own, with O_EXCL, and holds all bytes before
// PutInPlace renames it over the final name. Until then the final file is untouched; a
// staged file that is never put in place removes its temporary file. Construction also makes
// the process ignore SIGXFSZ, so that a file-size limit fails a write instead of killing the
// program. Failures throw std::system_error.
class TStagedFile {
public:
    // keepModeOf: the file whose permission bits the new file takes if it is there ("" none:
    // the bits of a newly created file).
    TStagedFile(std::string finalPath, std::string_view bytes, TSync sync,
                const std::string& keepModeOf = {});
    // The bytes that `make` puts into the sink, gathered in the sink's memory and written a
    // few pages at a time. An exception it throws removes the temporary file and passes on as
    // it is.
    TStagedFile(std::string finalPath, const std::function<void(TByteSink&)>& make, TSync sync,
                const std::string& keepModeOf = {});
    ~TStagedFile();
    TStagedFile(TStagedFile&& other) noexcept;
    TStagedFile(const TStagedFile&) = delete;
    TStagedFile& operator=(const TStagedFile&) = delete;
    TStagedFile& operator=(TStagedFile&&) = delete;

    const std::string& FinalPath() const { return finalPath_; }
    // The number of bytes the file holds.
    std::size_t Size() const { return size_; }
    void PutInPlace();

private:
    std::string finalPath_;
    std::string temporaryPath_; // "" once renamed
    std::size_t size_ = 0;

    TStagedFile(std::string finalPath, std::string_view bytes,
                const std::function<void(TByteSink&)>* make, TSync sync,
                const std::string& keepModeOf);
};

// SIG_IGN for SIGXFSZ unless the program has a handler of its own; done once per process.
void IgnoreFileSizeSignal();

} // namespace platform

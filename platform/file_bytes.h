// The platform layer's two loops over a file descriptor: write a whole buffer, read a whole file.
// Both throw std::system_error; the public functions turn it into the user's message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes every byte, retrying after signals; throws when a write fails (disk full, EFBIG ...).
void WriteAll(int fd, std::string_view bytes);

// The whole of a regular file, or nullopt when nothing is at the path. Anything else that is
// there (a directory, a FIFO, a file without read permission) throws: a FIFO would block the
// program, /dev/zero would never end.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace platform

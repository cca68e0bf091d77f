// The platform layer's two loops over a file descriptor: write a whole buffer, read a whole file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Writes every byte, retrying after signals; false when a write fails (disk full, EFBIG ...).
bool WriteAll(int fd, std::string_view bytes);

// The whole file, or nullopt with errno set when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace platform

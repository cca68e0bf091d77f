// WriteAll: the platform layer's one loop that writes a whole buffer to a file descriptor.
#pragma once

#include <string_view>

namespace platform {

// Writes every byte, retrying after signals; false when a write fails (disk full, EFBIG ...).
bool WriteAll(int fd, std::string_view bytes);

} // namespace platform

// Whether a standard stream is a terminal, for progress lines that only a person watches.
#pragma once

namespace platform {

bool IsTerminal(int fd);

} // namespace platform

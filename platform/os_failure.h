// The platform layer's own failures below its public functions: std::system_error with an
// errno value, turned into the user's message with the system's reason at the public edge.
#pragma once

#include <string>
#include <system_error>

namespace platform {

// A file that is there but is neither a regular file nor a directory (a FIFO, a device).
std::error_code NotARegularFile();

// errno as a std::system_error.
[[noreturn]] void ThrowErrno();

// The reason in English, whatever the locale of the process (the desktop program's toolkit
// sets the user's one): "No space left on device".
std::string ReasonText(std::error_code code);

// The failure as the user sees it: the sentence with the reason of the code.
[[noreturn]] void ThrowInOutError(const std::string& message, std::error_code code);

// "Cannot create file <path>", the path escaped.
std::string CannotCreate(const std::string& path);

} // namespace platform

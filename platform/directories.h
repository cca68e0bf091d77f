// Directories for outputs, made with their parents.
#pragma once

#include <string>

namespace platform {

// Makes the directory and every missing parent; throws EInOutError("Cannot create directory
// <path>", reason) when a part of it is no directory or cannot be made.
void MakeDirectories(const std::string& path);

} // namespace platform

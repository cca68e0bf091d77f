// Directories for outputs: made with their parents, and checked for room to write.
#pragma once

#include <string>

namespace platform {

// Makes the directory and every missing parent; throws EInOutError("Cannot create directory
// <path>", reason) when a part of it is no directory or cannot be made.
void MakeDirectories(const std::string& path);

// Throws EInOutError("Cannot write to directory <path>", reason) unless a file can be made in
// it: a probe file is created and removed at once.
void CheckWritableDirectory(const std::string& path);

} // namespace platform

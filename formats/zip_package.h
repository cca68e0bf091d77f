// ZipPackage: named byte strings packed into a ZIP archive in memory, the same bytes every time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TZipEntry {
    std::string_view Name;  // path inside the archive, "/" between folders
    std::string_view Bytes; // must stay alive until ZipPackage returns
};

// The entries in the order given, each deflated at zlib's fastest level (stored, when it is
// under 1 KiB) and dated 1980-01-01 00:00 (the earliest time a ZIP can hold), so the archive
// depends on nothing but the entries and the zlib that deflates them. Built by libzip; a failure of
// libzip (out of memory) throws std::runtime_error with libzip's message.
std::string ZipPackage(const std::vector<TZipEntry>& entries);

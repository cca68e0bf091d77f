// ZipPackage: named byte strings packed into a ZIP archive in memory, the same bytes every time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TZipEntry {
    std::string_view Name;  // path inside the archive, "/" between folders
    std::string_view Bytes; // must stay alive until ZipPackage returns
};

// The entries in the order given, each stored as it is and dated 1980-01-01 00:00 (the
// earliest time a ZIP can hold), so the archive depends on nothing but the entries: not on the
// clock, the time zone or the version of zlib, whose deflated bytes may change from one
// release to the next. Storing also costs a fifth of the time of the fastest deflate level; the
// price is a file about five times larger. Built by libzip, loaded at the first call: a
// missing libzip throws platform::EInOutError naming it (see ZipLibrary), a failure of libzip
// (out of memory) std::runtime_error with libzip's message.
std::string ZipPackage(const std::vector<TZipEntry>& entries);

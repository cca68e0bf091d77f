// The 3-D view's entry in TORVEX.INI: the folder its Export... last wrote into.
#pragma once

#include "run/settings_entries.h"

namespace settings {

// Empty until the first export; the save dialog then opens in the current folder.
inline constexpr TEntry ExportFolder{"Export", "Folder", ""};

} // namespace settings

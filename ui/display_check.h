// Whether the desktop program has a display to open, asked before Qt is started: Qt aborts
// the process when it finds none.
#pragma once

namespace ui {

// The environment variables that name a display or Qt's platform; nullptr when unset.
struct TDisplayEnvironment {
    const char* Display;        // DISPLAY, an X server
    const char* WaylandDisplay; // WAYLAND_DISPLAY
    const char* QtPlatform;     // QT_QPA_PLATFORM
};

// True when a display server is named, or Qt is told its platform (QT_QPA_PLATFORM, or
// -platform NAME among the arguments), which may need no display at all. Empty values count
// as unset.
bool CanOpenDisplay(int argc, const char* const* argv, const TDisplayEnvironment& environment);

// The one line the program prints when it has no display.
inline constexpr const char* kNoDisplayMessage =
    "torvex: needs a graphical display (DISPLAY or WAYLAND_DISPLAY is not set); "
    "torvex-cli works without one";

} // namespace ui

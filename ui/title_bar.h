// What a window asks of the window manager's title bar: its caption and which buttons it has.
#pragma once

#include <Qt>

class QWidget;

namespace ui {

enum class TTitleButtons {
    None,      // the caption alone: the splash, which goes away by itself
    CloseOnly, // the caption and the close box: the setup dialog
};

// The window flags of a fixed-size dialog with a title bar and these buttons.
Qt::WindowFlags TitleBarFlags(TTitleButtons buttons);

// Asks for a title bar with the caption, no window menu and only these buttons. Qt's flags
// cannot say "no window menu" on X11, nor give a title bar without buttons a frame, so each
// time the window is shown its Motif hints are written again, after Qt wrote its own.
void RequestTitleBar(QWidget& window, TTitleButtons buttons);

} // namespace ui

// The title bar request: window flags everywhere, and on X11 the Motif hints that window
// managers read for the functions and decorations of a frame.
#include "ui/title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {
namespace {

// The Motif window manager hints, as _MOTIF_WM_HINTS holds them: flags, functions,
// decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;

std::array<std::uint32_t, 5> MotifHints(TTitleButtons buttons)
{
    // Fixed-size windows: moved, never resized; no window menu, no minimise or maximise.
    std::uint32_t functions = kFunctionMove;
    if (buttons == TTitleButtons::CloseOnly)
        functions |= kFunctionClose;
    return {kHintsFunctions | kHintsDecorations, functions, kDecorationBorder | kDecorationTitle, 0,
            0};
}

void WriteMotifHints(const QWidget& window, TTitleButtons buttons)
{
    // Wayland and the offscreen platform go by the window flags alone (the offscreen one
    // offers the X11 interface too, without a connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (atom == nullptr)
        return;
    const std::array<std::uint32_t, 5> hints = MotifHints(buttons);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), atom->atom, atom->atom, 32,
                        hints.size(), hints.data());
    std::free(atom);
    xcb_flush(connection);
}

// Qt writes its own hints when it makes the native window; Show comes after that and before
// the window is mapped, which is when window managers read them.
class TTitleBarKeeper : public QObject {
public:
    TTitleBarKeeper(QWidget& window, TTitleButtons buttons) : QObject(&window), buttons_(buttons)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            WriteMotifHints(*static_cast<QWidget*>(watched), buttons_);
        return false;
    }

private:
    TTitleButtons buttons_;
};

} // namespace

Qt::WindowFlags TitleBarFlags(TTitleButtons buttons)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == TTitleButtons::CloseOnly)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

void RequestTitleBar(QWidget& window, TTitleButtons buttons)
{
    new TTitleBarKeeper(window, buttons);
}

} // namespace ui

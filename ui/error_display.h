// How the windows show a failure: a stop box captioned with the application title.
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace ui {

// Shows one error text (the message with its final period). Tests replace it to read the
// texts instead of blocking on a modal box.
using TErrorDisplay = std::function<void(const QString& text)>;

// Installs a display and returns the one it replaces.
TErrorDisplay SetErrorDisplay(TErrorDisplay display);

// The box the program shows: stop icon, one OK button, caption "Torvex 1.5".
std::unique_ptr<QMessageBox> MakeErrorBox(const QString& text, QWidget* parent = nullptr);

// Shows the failure's message followed by a period through the installed display, and the
// system's reason for it on a line of its own where there is one.
void ShowError(const std::exception& error);

// The failure on one line, for a note in a window: its message, and ": " and the system's
// reason where there is one.
QString FailureLine(const std::exception& error);

// Runs a handler's work; a failure ends the work and is shown, and the window goes on.
template <typename Work> void GuardHandler(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        ShowError(error);
    }
}

} // namespace ui

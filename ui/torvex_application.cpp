// The application object's set-up and the last stop for failures in its message loop.
#include "ui/torvex_application.h"

#include "ui/error_display.h"
#include "ui/pictures.h"
#include "ui/program_style.h"

TTorvexApplication::TTorvexApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The program name as the desktop file and window managers know it; the title
    // "Torvex 1.5" captions the error boxes (a display name would be added to every caption).
    setApplicationName(QStringLiteral("torvex"));
    setApplicationVersion(QStringLiteral("1.5"));
    setDesktopFileName(QStringLiteral("torvex"));
    setWindowIcon(ui::ProgramIcon());
    // One look everywhere, whatever the desktop's theme: the windows' pixel layout is fixed.
    ui::UseProgramStyle();
}

bool TTorvexApplication::notify(QObject* receiver, QEvent* event)
{
    // The handlers catch their own failures; this catches one that slipped past them.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ui::ShowError(error);
        return false;
    }
}

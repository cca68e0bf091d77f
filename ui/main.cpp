// torvex: the desktop program's start-up, from the splash window to the message loop.
#include "platform/platform.h"
#include "platform/settings_file.h"
#include "ui/display_check.h"
#include "ui/frm_main.h"
#include "ui/frm_setup.h"
#include "ui/frm_splash.h"
#include "ui/pictures.h"
#include "ui/torvex_application.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const ui::TDisplayEnvironment environment{
        std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM")};
    if (!ui::CanOpenDisplay(argc, argv, environment)) {
        std::fprintf(stderr, "%s\n", ui::kNoDisplayMessage);
        return 1;
    }

    TTorvexApplication application(argc, argv);

    TFrmSplash FrmSplash;
    FrmSplash.ShowForOneTick();

    TFrmMain FrmMain(platform::ProgramDirectory(), platform::DefaultSettingsPath());
    TFrmSetup FrmSetup(platform::DefaultSettingsPath());
    FrmMain.AttachSetup(FrmSetup);

    FrmMain.show();
    return application.exec();
}

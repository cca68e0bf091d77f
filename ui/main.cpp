// torvex: the desktop program's start-up, from the splash window to the message loop.
#include "platform/platform.h"
#include "platform/settings_file.h"
#include "ui/frm_main.h"
#include "ui/frm_setup.h"
#include "ui/frm_splash.h"
#include "ui/pictures.h"
#include "ui/torvex_application.h"

int main(int argc, char* argv[])
{
    TTorvexApplication application(argc, argv);

    TFrmSplash FrmSplash;
    FrmSplash.ShowForOneTick();

    TFrmMain FrmMain(platform::ProgramDirectory(), platform::DefaultSettingsPath());
    TFrmSetup FrmSetup(platform::DefaultSettingsPath());
    FrmMain.AttachSetup(FrmSetup);

    FrmMain.show();
    return application.exec();
}

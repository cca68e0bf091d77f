// The splash window's picture, its one-tick timer and the wait for it.
#include "ui/frm_splash.h"

#include "model/version.h"
#include "ui/form_style.h"
#include "ui/image.h"
#include "ui/pictures.h"
#include "ui/title_bar.h"

#include <QCoreApplication>
#include <QTimer>

TFrmSplash::TFrmSplash(QWidget* parent)
    : QWidget(parent, ui::TitleBarFlags(ui::TTitleButtons::None) | Qt::WindowStaysOnTopHint)
{
    ui::RequestTitleBar(*this, ui::TTitleButtons::None);
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setFixedSize(kClientWidth, kClientHeight);

    Image1 = new TImage(0, ui::SplashPicture(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TFrmSplash::Timer1Timer);
    Timer1->start();

    ui::CenterOnScreen(*this, size());
}

void TFrmSplash::ShowForOneTick()
{
    show();
    raise();
    repaint();
    // Timer1 has been counting since the window was made; the wait only lets it fire.
    while (Timer1->isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    hide();
}

void TFrmSplash::Timer1Timer()
{
    Timer1->stop();
}

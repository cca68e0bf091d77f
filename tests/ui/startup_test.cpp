// The splash window's one tick, and the error box every failure is shown in.
#include "forms_fixture.h"
#include "ui/error_display.h"
#include "ui/frm_splash.h"
#include "ui/image.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

class TStartupTest : public QObject {
    Q_OBJECT

private slots:
    void SplashHasNoCloseBox();
    void SplashStaysForOneTickOfItsTimer();
    void ErrorBoxHasStopIconOkAndTheTitle();
    void HandlerFailureIsShownWithAPeriod();
};

void TStartupTest::SplashHasNoCloseBox()
{
    TFrmSplash splash;
    QCOMPARE(splash.objectName(), QStringLiteral("FrmSplash"));
    QCOMPARE(splash.windowTitle(), QStringLiteral("Torvex V1.5"));
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!splash.Image1->pixmap().isNull());
    QCOMPARE(splash.Image1->pixmap().size(), QSize(320, 200));
}

void TStartupTest::SplashStaysForOneTickOfItsTimer()
{
    TFrmSplash splash;
    // Counting from the window's creation, before it is shown.
    QCOMPARE(splash.Timer1->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(splash.Timer1->interval(), 1000);
    QVERIFY(splash.Timer1->isActive());

    // Events go on being handled while the splash waits: a timer of 100 ms sees it shown.
    bool shownMeanwhile = false;
    bool tickedMeanwhile = true;
    QTimer::singleShot(100, &splash, [&] {
        shownMeanwhile = splash.isVisible();
        tickedMeanwhile = !splash.Timer1->isActive();
    });
    splash.ShowForOneTick();
    QVERIFY(shownMeanwhile);
    QVERIFY(!tickedMeanwhile);
    QVERIFY(!splash.Timer1->isActive());
    QVERIFY(!splash.isVisible());
}

void TStartupTest::ErrorBoxHasStopIconOkAndTheTitle()
{
    const auto box = ui::MakeErrorBox(QStringLiteral("Cannot create file M10B.POV."));
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->windowTitle(), QStringLiteral("Torvex 1.5"));
    QCOMPARE(box->text(), QStringLiteral("Cannot create file M10B.POV."));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().constFirst()), QMessageBox::Ok);
    // OK takes the box away; the program goes on behind it.
    QTimer::singleShot(0, box.get(), [&] { box->buttons().constFirst()->click(); });
    QCOMPARE(box->exec(), int(QMessageBox::Ok));
}

void TStartupTest::HandlerFailureIsShownWithAPeriod()
{
    TErrorCapture errors;
    bool after = false;
    ui::GuardHandler([] { throw std::runtime_error("Unable to write to /x/TORVEX.INI"); });
    ui::GuardHandler([&] { after = true; });
    QCOMPARE(errors.Texts, QStringList({"Unable to write to /x/TORVEX.INI."}));
    QVERIFY(after);
}

QTEST_MAIN(TStartupTest)
#include "startup_test.moc"

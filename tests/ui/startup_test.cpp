// The start without a display, the splash window's one tick, and the error box every failure
// is shown in.
#include "forms_fixture.h"
#include "ui/display_check.h"
#include "ui/error_display.h"
#include "ui/frm_splash.h"
#include "ui/image.h"

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

// Checks what happens before and around the main window, partly on the built program and partly on
// its pieces. The missing display is tested twice: once by running torvex as a process without the
// display variables, and once by calling CanOpenDisplay with made-up arguments and values. The
// splash and the error box are created directly, and since both block while they wait, a timer
// started beforehand looks at them or clicks from inside their event loop.
class TStartupTest : public QObject {
    Q_OBJECT

private slots:
    void WithoutDisplaySaysSoInOneLine();
    void DisplayIsNamedOrThePlatformChosen_data();
    void DisplayIsNamedOrThePlatformChosen();
    void SplashHasNoCloseBox();
    void SplashStaysForOneTickOfItsTimer();
    void ErrorBoxHasStopIconOkAndTheTitle();
    void HandlerFailureIsShownWithAPeriod();
};

void TStartupTest::WithoutDisplaySaysSoInOneLine()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The platform variable goes as well, because a value inherited from the test run would let
    // the program start without a display.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    // The program is expected in the same directory as this test's executable.
    program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/torvex"), {});
    QVERIFY(program.waitForFinished(20000));
    // Qt aborts when it cannot load a platform plugin, so a normal exit with code 1 shows that the
    // program ended by itself before that.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(), QByteArray(ui::kNoDisplayMessage) + '\n');
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    QVERIFY(QByteArray(ui::kNoDisplayMessage).contains("torvex-cli"));
}

void TStartupTest::DisplayIsNamedOrThePlatformChosen_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM
    QTest::addColumn<bool>("canOpen");
    const QString unset; // a null text stands for a variable that is not set
    // clang-format off
    QTest::newRow("nothing")           << QStringList() << QStringList({unset, unset, unset}) << false;
    // A variable that is set but empty counts the same as one that is not set.
    QTest::newRow("empty values")      << QStringList() << QStringList({"", "", ""}) << false;
    QTest::newRow("X server")          << QStringList() << QStringList({":0", unset, unset}) << true;
    QTest::newRow("Wayland")           << QStringList() << QStringList({unset, "wayland-0", unset}) << true;
    QTest::newRow("platform variable") << QStringList() << QStringList({unset, unset, "offscreen"}) << true;
    QTest::newRow("-platform")         << QStringList({"-platform", "offscreen"}) << QStringList({unset, unset, unset}) << true;
    QTest::newRow("--platform")        << QStringList({"--platform", "vnc"}) << QStringList({unset, unset, unset}) << true;
    // The option is the last argument and has no value after it, so it chooses no platform.
    QTest::newRow("-platform no name") << QStringList({"-platform"}) << QStringList({unset, unset, unset}) << false;
    QTest::newRow("other arguments")   << QStringList({"-style", "fusion"}) << QStringList({unset, unset, unset}) << false;
    // clang-format on
}

void TStartupTest::DisplayIsNamedOrThePlatformChosen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(bool, canOpen);
    std::vector<QByteArray> texts = {QByteArrayLiteral("torvex")};
    for (const QString& argument : arguments)
        texts.push_back(argument.toUtf8());
    // argv only borrows its pointers from texts, which must therefore outlive the call. The first
    // text is the program's name, as in a real argv.
    std::vector<const char*> argv;
    for (const QByteArray& text : texts)
        argv.push_back(text.constData());
    const std::vector<QByteArray> values = {environment[0].toUtf8(), environment[1].toUtf8(),
                                            environment[2].toUtf8()};
    // Null is tested on the QString, because constData() of a converted null text would still
    // point to an empty string. An unset variable thus arrives as nullptr and an empty one as "".
    auto value = [&](int i) { return environment[i].isNull() ? nullptr : values[i].constData(); };
    QCOMPARE(ui::CanOpenDisplay(int(argv.size()), argv.data(), {value(0), value(1), value(2)}),
             canOpen);
}

void TStartupTest::SplashHasNoCloseBox()
{
    TFrmSplash splash;
    QCOMPARE(splash.objectName(), QStringLiteral("FrmSplash"));
    QCOMPARE(splash.windowTitle(), QStringLiteral("Torvex V1.5"));
    // CustomizeWindowHint turns off the default title bar hints, so only those named explicitly
    // remain. The title is asked for, the close button and the system menu are not.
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
    // The timer already runs once the constructor is done, so time spent before showing the window
    // counts towards the 1000 ms.
    QCOMPARE(splash.Timer1->interval(), 1000);
    QVERIFY(splash.Timer1->isActive());

    // Events go on being handled while the splash waits: a timer of 100 ms sees it shown.
    bool shownMeanwhile = false;
    // Both flags start with the value that fails the checks below, so the test cannot pass if the
    // 100 ms timer is never handled.
    bool tickedMeanwhile = true;
    QTimer::singleShot(100, &splash, [&] {
        shownMeanwhile = splash.isVisible();
        tickedMeanwhile = !splash.Timer1->isActive();
    });
    // Returns only after the tick. By then the timer has been stopped and the window hidden, while
    // at 100 of the 1000 ms it was still shown with its timer active.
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
    // The exception must not leave GuardHandler, or the test would end here. Its text has no
    // period at the end, and the shown one has.
    ui::GuardHandler([] { throw std::runtime_error("Unable to write to /x/TORVEX.INI"); });
    // A handler that does not throw is simply run, also after an earlier one has failed, and adds
    // no message.
    ui::GuardHandler([&] { after = true; });
    QCOMPARE(errors.Texts, QStringList({"Unable to write to /x/TORVEX.INI."}));
    QVERIFY(after);
}

QTEST_MAIN(TStartupTest)
#include "startup_test.moc"

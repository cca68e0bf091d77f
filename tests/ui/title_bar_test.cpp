// The title bars the window manager gives the splash and the setup dialog, read back from a
// real X server with openbox managing the windows.
#include "forms_fixture.h"
#include "ui/frm_splash.h"

#include <QGuiApplication>
#include <QTest>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

class TTitleBarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void SplashHasCaptionAndNoButtons();
    void SetupDialogHasOnlyTheCloseBox();
    void HintsSurviveHidingAndShowingAgain();
};

namespace {

constexpr std::uint32_t kFunctionsAndDecorations = 0x1 | 0x2;
constexpr std::uint32_t kMove = 0x4;
constexpr std::uint32_t kClose = 0x20;
constexpr std::uint32_t kBorderAndTitle = 0x2 | 0x8;

xcb_connection_t* Connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t Atom(const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection(), xcb_intern_atom(Connection(), 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// The 32-bit values of a window property, empty when the window has none.
std::vector<std::uint32_t> Property(const QWidget& window, const char* name)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        Connection(),
        xcb_get_property(Connection(), 0, static_cast<xcb_window_t>(window.winId()), Atom(name),
                         XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
        nullptr);
    std::vector<std::uint32_t> values;
    if (reply != nullptr && reply->format == 32) {
        const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

// Shows the window and waits until the window manager has framed it; gives the frame's
// left, right, top and bottom widths.
std::vector<std::uint32_t> ShowFramed(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    std::vector<std::uint32_t> extents;
    for (int i = 0; i < 100 && extents.size() != 4; ++i) {
        QTest::qWait(20);
        extents = Property(window, "_NET_FRAME_EXTENTS");
    }
    return extents;
}

} // namespace

void TTitleBarTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (tests/ui/on_display.sh --wm)");
}

void TTitleBarTest::SplashHasCaptionAndNoButtons()
{
    TFrmSplash splash;
    const std::vector<std::uint32_t> frame = ShowFramed(splash);
    QCOMPARE(frame.size(), std::size_t(4));
    // A title bar: the top of the frame is much deeper than its sides.
    QVERIFY2(frame[2] > frame[0] + 8, qPrintable(QString::number(frame[2])));
    QCOMPARE(Property(splash, "_MOTIF_WM_HINTS"),
             std::vector<std::uint32_t>({kFunctionsAndDecorations, kMove, kBorderAndTitle, 0, 0}));
}

void TTitleBarTest::SetupDialogHasOnlyTheCloseBox()
{
    TForms forms;
    const std::vector<std::uint32_t> frame = ShowFramed(*forms.FrmSetup);
    QCOMPARE(frame.size(), std::size_t(4));
    QVERIFY2(frame[2] > frame[0] + 8, qPrintable(QString::number(frame[2])));
    QCOMPARE(Property(*forms.FrmSetup, "_MOTIF_WM_HINTS"),
             std::vector<std::uint32_t>(
                 {kFunctionsAndDecorations, kMove | kClose, kBorderAndTitle, 0, 0}));
}

void TTitleBarTest::HintsSurviveHidingAndShowingAgain()
{
    TForms forms;
    ShowFramed(*forms.FrmSetup);
    forms.FrmSetup->hide();
    QTest::qWait(50);
    // Qt writes its own hints whenever the flags are set again; the dialog's come back on show.
    forms.FrmSetup->setWindowFlags(forms.FrmSetup->windowFlags());
    ShowFramed(*forms.FrmSetup);
    QCOMPARE(Property(*forms.FrmSetup, "_MOTIF_WM_HINTS"),
             std::vector<std::uint32_t>(
                 {kFunctionsAndDecorations, kMove | kClose, kBorderAndTitle, 0, 0}));
}

QTEST_MAIN(TTitleBarTest)
#include "title_bar_test.moc"

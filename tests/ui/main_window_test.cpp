// The main window driven as a user drives it: the size and type rules, Setup and End.
#include "forms_fixture.h"
#include "ui/image.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

// Drives a real main window through clicks, keys and wheel events and compares what its widgets
// then show. Each test builds its own TForms and works on the FrmMain inside it. Tests that depend
// on focus first wait until the window is active, while those that need only visibility wait until
// it is exposed. The size and type rules are table driven: a data row holds a string of clicks,
// Perform replays it, and the widgets are compared with the rest of the row.
class TMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void StartsWithM6BoltAndTheBanner();
    void SizeAndTypeRules_data();
    void SizeAndTypeRules();
    void TypedLengthIsKept();
    void TabGoesThroughTheControlsInOrder();
    void ArrowKeysChooseWithinAGroup();
    void WheelTurnsOnlyTheFocusedControl();
    void SetupShowsTheDialogModally();
    void EndClosesTheWindow();
};

namespace {

// Returns the tag of the one image shown, -1 when none is shown and -2 when several are. A row
// expecting tag 0 to 4 therefore also checks that the other images are hidden. isVisibleTo asks
// about visibility relative to the window, so the answer does not depend on the window itself
// being on screen.
int VisibleImageTag(TFrmMain& window)
{
    int tag = -1;
    for (TImage* image : window.Images)
        if (image->isVisibleTo(&window)) {
            if (tag != -1)
                return -2; // more than one
            tag = image->Tag;
        }
    return tag;
}

// Runs "S<i>" (click size item i) and "T<i>" (click type item i) steps in order.
void Perform(TFrmMain& window, const QString& steps)
{
    // SkipEmptyParts turns an empty string into no steps at all, which the "at start" row relies
    // on. "S2 T4" becomes a click on size item 2 (M10), then on type item 4 (Bolt /Slit). Order
    // matters, because a later click acts on the state the earlier one left.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TRadioGroup& group =
            step[0] == QLatin1Char('S') ? *window.RadioGroup1 : *window.RadioGroup2;
        // Any first letter other than S selects the type group, and toInt gives 0 for text that is
        // not a number, so a mistyped step clicks an item instead of failing.
        ClickItem(group, step.mid(1).toInt());
    }
}

// Three notches of the wheel down over the control's centre, delivered as the window system
// delivers them: to the widget under the pointer, passed up while nobody takes them.
void TurnWheel(TFrmMain& window, QWidget& control)
{
    const QPoint inWindow = control.mapTo(&window, control.rect().center());
    // childAt finds the innermost visible child, which may be a part of the control or something
    // lying over it, so the window has to be shown before this is called.
    QWidget* target = window.childAt(inWindow);
    // A failed QVERIFY returns from this helper only; the calling test carries on with its next
    // line, though it is already recorded as failed.
    QVERIFY(target != nullptr);
    const QPointF local = target->mapFrom(&window, inWindow);
    for (int notch = 0; notch < 3; ++notch) {
        // An angle delta of 120 is one notch of an ordinary wheel, and the negative sign turns it
        // down. The position must be in the target's own coordinates, hence the mapping from the
        // window above.
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // As QTest sends its mouse events: only a spontaneous wheel event travels upwards.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(target, &wheel);
    }
}

} // namespace

void TMainWindowTest::StartsWithM6BoltAndTheBanner()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    QCOMPARE(window.objectName(), QStringLiteral("FrmMain"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Torvex V1.5"));
    QCOMPARE(ItemTexts(*window.RadioGroup1), QStringList({"M6", "M8", "M10", "M12", "M16"}));
    QCOMPARE(ItemTexts(*window.RadioGroup2),
             QStringList({"Bolt", "Bolt /I", "Nut", "Washer", "Bolt /Slit"}));
    QCOMPARE(window.RadioGroup1->title(), QStringLiteral("Size"));
    QCOMPARE(window.RadioGroup2->title(), QStringLiteral("Type"));
    QCOMPARE(window.Label1->text(), QStringLiteral("L="));
    QCOMPARE(window.Button1->text(), QStringLiteral("Setup"));
    QCOMPARE(window.BtnStart->text(), QStringLiteral("Start"));
    QCOMPARE(window.Button2->text(), QStringLiteral("End"));
    const QStringList banner = window.Memo1->toPlainText().split(QLatin1Char('\n'));
    // The size is compared first because a failed QCOMPARE leaves the test, so the indexing below
    // never runs past a shorter banner.
    QCOMPARE(banner.size(), 4);
    QCOMPARE(banner[0], QStringLiteral(" x  TORVEX V1.5"));
    QCOMPARE(banner[1], QStringLiteral(" x"));
    QVERIFY(banner[2].startsWith(QStringLiteral(" x  ")));
    QVERIFY(banner[3].startsWith(QStringLiteral(" x  ")));
    for (int tag = 0; tag < 5; ++tag)
        QVERIFY(!window.Images[static_cast<std::size_t>(tag)]->pixmap().isNull());
    QVERIFY(window.ComboBox1->isEditable());

    window.show();
    // Keyboard focus is only settled once the window is active; before that focusWidget can be
    // null.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.BtnStart);
}

void TMainWindowTest::SizeAndTypeRules_data()
{
    // Column names and types must match the QFETCH lines in SizeAndTypeRules, and each row must
    // supply its values in this order.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("sizeIndex");
    QTest::addColumn<QStringList>("lastSizeItems");
    QTest::addColumn<bool>("lengthShown");
    QTest::addColumn<QString>("firstLength");
    QTest::addColumn<QString>("lastLength");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<int>("imageTag");

    const QStringList sizes = {"M12", "M16"};
    const QStringList none = {"n.A.", "n.A."};
    // clang-format off
    QTest::newRow("at start")                      << ""            << 0 << sizes << true  << "6"  << "90"  << "12" << 0;
    QTest::newRow("M12 with Bolt")                 << "S3"          << 3 << sizes << true  << "10" << "150" << "25" << 0;
    QTest::newRow("M16 with Bolt /I")              << "T1 S4"       << 4 << sizes << true  << "12" << "150" << "30" << 1;
    // M16 has no slotted bolt, so choosing the type moves the size back to item 0 and the lengths
    // become those of M6, 6 to 90.
    QTest::newRow("Bolt /Slit with M16")           << "S4 T4"       << 0 << none  << true  << "6"  << "90"  << "12" << 4;
    QTest::newRow("n.A. click falls back to M6")   << "S1 T4 S3"    << 0 << none  << true  << "6"  << "90"  << "12" << 4;
    // M10 is still offered for the slotted bolt, so size 2 stays and only the last two items
    // change to n.A.
    QTest::newRow("Bolt /Slit keeps M10")          << "S2 T4"       << 2 << none  << true  << "8"  << "150" << "20" << 4;
    QTest::newRow("Bolt after Bolt /Slit")         << "S1 T4 T0"    << 1 << sizes << true  << "8"  << "110" << "20" << 0;
    // The size moves on to M12, but the list still runs from 8 to 150 as for M10; with Washer the
    // same size click does refill it, to 10 to 150.
    QTest::newRow("Nut hides the box, keeps list") << "S2 T2 S3"    << 3 << sizes << false << "8"  << "150" << "20" << 2;
    // Returning to Bolt shows the box again without refilling it, so M12 is selected beside the
    // M10 lengths. The row pins this behaviour down.
    QTest::newRow("Bolt after Nut keeps old list") << "S2 T2 S3 T0" << 3 << sizes << true  << "8"  << "150" << "20" << 0;
    QTest::newRow("Washer refills the hidden box") << "T3 S3"       << 3 << sizes << false << "10" << "150" << "25" << 3;
    QTest::newRow("Nut after Washer shows nothing")<< "T3 T2"       << 0 << sizes << false << "6"  << "90"  << "12" << 2;
    // clang-format on
}

void TMainWindowTest::SizeAndTypeRules()
{
    QFETCH(QString, steps);
    QFETCH(int, sizeIndex);
    QFETCH(QStringList, lastSizeItems);
    QFETCH(bool, lengthShown);
    QFETCH(QString, firstLength);
    QFETCH(QString, lastLength);
    QFETCH(QString, lengthText);
    QFETCH(int, imageTag);

    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    // isVisible, used below for the box and its label, is false for children of a window that is
    // not shown.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Perform(window, steps);

    QCOMPARE(window.RadioGroup1->ItemIndex(), sizeIndex);
    QVERIFY(window.RadioGroup1->Button(sizeIndex)->isChecked());
    // Splitting the items at 3 separates M12 and M16, which can turn into n.A., from the three
    // sizes that keep their names under every type.
    QCOMPARE(ItemTexts(*window.RadioGroup1).mid(3), lastSizeItems);
    QCOMPARE(ItemTexts(*window.RadioGroup1).mid(0, 3), QStringList({"M6", "M8", "M10"}));
    QCOMPARE(window.ComboBox1->isVisible(), lengthShown);
    QCOMPARE(window.Label1->isVisible(), lengthShown);
    const QStringList lengths = ComboItems(*window.ComboBox1);
    QVERIFY(!lengths.isEmpty());
    QCOMPARE(lengths.constFirst(), firstLength);
    QCOMPARE(lengths.constLast(), lastLength);
    // Index 4 holds in every row because the fifth length is the preselected one, such as "12" in
    // the M6 list.
    QCOMPARE(window.ComboBox1->currentIndex(), 4);
    QCOMPARE(window.ComboBox1->currentText(), lengthText);
    QCOMPARE(VisibleImageTag(window), imageTag);
}

void TMainWindowTest::TypedLengthIsKept()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.ComboBox1->lineEdit()->clear();
    QTest::keyClicks(window.ComboBox1->lineEdit(), QStringLiteral("7,5x"));
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("7,5x"));
    // No text is added to the length list, and a type change does not refill it.
    QCOMPARE(window.ComboBox1->count(), 21);
    ClickItem(*window.RadioGroup2, 1);
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("7,5x"));
    // Nor does "Bolt /Slit" while the size has a slotted bolt.
    ClickItem(*window.RadioGroup1, 2);
    // The text is set after the size click because that click refills the list and would replace
    // it with "20", the M10 default.
    window.ComboBox1->setEditText(QStringLiteral("33"));
    ClickItem(*window.RadioGroup2, 4);
    QCOMPARE(window.RadioGroup1->ItemIndex(), 2);
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("33"));
}

void TMainWindowTest::TabGoesThroughTheControlsInOrder()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    // Choosing items other than the first shows that Tab enters a group at its checked button:
    // item 2 for size and item 1 for type.
    ClickItem(*window.RadioGroup1, 2);
    ClickItem(*window.RadioGroup2, 1);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Starting at BtnStart makes the seven expected stops a full circle, since the last Tab must
    // come back here.
    window.BtnStart->setFocus();
    const QList<QWidget*> expected = {window.RadioGroup1->Button(2),
                                      window.Memo1,
                                      window.Button2,
                                      window.RadioGroup2->Button(1),
                                      window.ComboBox1->lineEdit(),
                                      window.Button1,
                                      window.BtnStart};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        // The combo box's edit field takes the focus on the box's behalf.
        if (focused == window.ComboBox1)
            focused = window.ComboBox1->lineEdit();
        QCOMPARE(focused, next);
    }
}

void TMainWindowTest::ArrowKeysChooseWithinAGroup()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.RadioGroup1->Button(0)->setFocus();
    QTest::keyClick(window.RadioGroup1->Button(0), Qt::Key_Down);
    QCOMPARE(window.RadioGroup1->ItemIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), window.RadioGroup1->Button(1));
    // The arrow key has the effect of a click: M8 is chosen and its lengths are loaded, with "20"
    // preselected instead of "12".
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("20"));
    // Tab now leaves from the newly chosen item.
    QTest::keyClick(window.RadioGroup1->Button(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.Memo1);
}

void TMainWindowTest::WheelTurnsOnlyTheFocusedControl()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The starting focus is checked because the first half proves something only while none of the
    // controls under the wheel has it.
    QCOMPARE(QApplication::focusWidget(), window.BtnStart);
    // Passing over the length box or the size items on the way to somewhere else changes
    // nothing.
    TurnWheel(window, *window.ComboBox1);
    TurnWheel(window, *window.RadioGroup1->Button(2));
    TurnWheel(window, *window.RadioGroup2);
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("12"));
    QCOMPARE(window.RadioGroup1->ItemIndex(), 0);
    QCOMPARE(window.RadioGroup2->ItemIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), window.BtnStart);
    // With the focus, the wheel goes through the lengths as the arrow keys do.
    window.ComboBox1->setFocus();
    TurnWheel(window, *window.ComboBox1);
    // The list starts at index 4 and three notches down move it by three, from "12" to "25".
    QCOMPARE(window.ComboBox1->currentIndex(), 7);
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("25"));
}

void TMainWindowTest::SetupShowsTheDialogModally()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool shownModally = false;
    // Queued before the click because the click does not return while the dialog runs modally. The
    // timer fires inside the dialog's own event loop, notes its state and closes it, which lets
    // the click return.
    QTimer::singleShot(0, forms.FrmSetup.get(), [&] {
        shownModally = forms.FrmSetup->isVisible() && forms.FrmSetup->isModal();
        forms.FrmSetup->close();
    });
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    QVERIFY(shownModally);
    QVERIFY(!forms.FrmSetup->isVisible());
}

void TMainWindowTest::EndClosesTheWindow()
{
    TForms forms;
    TFrmMain& window = *forms.FrmMain;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The program's message loop ends when End closes the window; the stop is a safety net.
    bool stoppedByTheNet = false;
    // The click is queued so that it happens inside exec. Closing the window before the loop runs
    // would leave nothing to end it except the net.
    QTimer::singleShot(0, &window, [&] { QTest::mouseClick(window.Button2, Qt::LeftButton); });
    QTimer net;
    net.setSingleShot(true);
    connect(&net, &QTimer::timeout, [&] {
        stoppedByTheNet = true;
        QCoreApplication::quit();
    });
    // Ten seconds bounds the wait: if End does not end the loop, the net quits it and the flag
    // fails the test instead of letting it hang.
    net.start(10000);
    QApplication::exec();
    QVERIFY(!stoppedByTheNet);
    QVERIFY(!window.isVisible());
}

// Supplies main with the application object the widgets need. The moc include follows because a
// class with Q_OBJECT defined in a .cpp file needs its generated code compiled into that same
// file.
QTEST_MAIN(TMainWindowTest)
#include "main_window_test.moc"

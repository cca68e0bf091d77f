// What the focus looks like: a button that holds the keyboard focus is drawn differently from
// the same button without it, however the focus came there.
#include "forms_fixture.h"
#include "ui/program_style.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TFocusLookTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void FocusedButtonShowsIt_data();
    void FocusedButtonShowsIt();
};

void TFocusLookTest::initTestCase()
{
    ui::UseProgramStyle();
}

void TFocusLookTest::FocusedButtonShowsIt_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("byKeyboard");
    for (const char* button : {"BtnStart", "Button1", "Button2"}) {
        QTest::addRow("main %s by Tab", button) << "main" << button << true;
        QTest::addRow("main %s by mouse", button) << "main" << button << false;
    }
    // The dialog's OK is its default button, which has a look of its own with or without the
    // focus.
    QTest::addRow("setup OK by Tab") << "setup"
                                     << "Button1" << true;
    QTest::addRow("setup OK by mouse") << "setup"
                                       << "Button1" << false;
}

void TFocusLookTest::FocusedButtonShowsIt()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(bool, byKeyboard);
    TForms forms;
    QWidget& window = form == QLatin1String("main") ? static_cast<QWidget&>(*forms.FrmMain)
                                                    : static_cast<QWidget&>(*forms.FrmSetup);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* control = window.findChild<QPushButton*>(button);
    QVERIFY(control != nullptr);
    // The focus starts in a text field, and Tab brings it to the button from there.
    QWidget* field = form == QLatin1String("main") ? static_cast<QWidget*>(forms.FrmMain->Memo1)
                                                   : static_cast<QWidget*>(forms.FrmSetup->Edit2);
    field->setFocus(Qt::OtherFocusReason);
    QVERIFY(!control->hasFocus());
    const QImage without = control->grab().toImage();
    if (byKeyboard) {
        while (!control->hasFocus()) {
            QWidget* from = QApplication::focusWidget();
            QTest::keyClick(from, Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != from);
        }
    } else {
        control->setFocus(Qt::MouseFocusReason);
    }
    QVERIFY(control->hasFocus());
    QVERIFY2(control->grab().toImage() != without, "the button looks the same with the focus");
}

QTEST_MAIN(TFocusLookTest)
#include "focus_look_test.moc"

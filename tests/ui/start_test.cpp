// Start pressed in the main window, end to end: the files in the current folder, the memo, the
// caption, the setup dialog's fields, the busy state and the errors.
#include "forms_fixture.h"
#include "platform/settings_file.h"
#include "support/fake_batch_file.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>

class TStartTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void SceneRunFillsMemoAndCaption();
    void SceneFileIsTheWorkedExample();
    void MeshRunReportsTheFileSize();
    void ConverterGetsTheDialogsTarget();
    void FailingLengthIsShownAndStartComesBack();
    void EnterInTheLengthBoxStarts();

private:
    std::unique_ptr<TForms> forms_;
    std::unique_ptr<TCurrentDir> inWork_;
    std::string work_;
};

namespace {

// What the window looked like while the run was writing its report.
struct TBusyRecord {
    bool StartEnabled = true;
    int Cursor = -1;
};

int OverrideCursorShape()
{
    return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
}

QStringList MemoLines(const TFrmMain& window)
{
    return window.Memo1->toPlainText().split(QLatin1Char('\n'));
}

QStringList FileLines(const std::string& path)
{
    QString text = QString::fromStdString(ReadFileBytes(path));
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("(no CR LF at the end)")};
    text.chop(2);
    return text.split(QLatin1String("\r\n"));
}

void ChooseLength(TFrmMain& window, const QString& text)
{
    window.ComboBox1->lineEdit()->selectAll();
    QTest::keyClicks(window.ComboBox1->lineEdit(), text);
}

} // namespace

void TStartTest::init()
{
    forms_ = std::make_unique<TForms>(
        std::string("[Path]\r\nPOV2MDLPath=/nowhere/\r\n3DTO3DPath=Not Installed\r\n"));
    work_ = forms_->Dir.File("work/");
    std::filesystem::create_directory(work_);
    inWork_ = std::make_unique<TCurrentDir>(work_);
    forms_->FrmMain->show();
    QVERIFY(QTest::qWaitForWindowActive(forms_->FrmMain.get()));
}

void TStartTest::cleanup()
{
    inWork_.reset();
    forms_.reset();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TStartTest::SceneRunFillsMemoAndCaption()
{
    TFrmMain& window = *forms_->FrmMain;
    QCOMPARE(forms_->FrmSetup->Edit1->text(), QStringLiteral("/nowhere/"));
    TBusyRecord busy;
    connect(window.Memo1, &QPlainTextEdit::textChanged, this, [&] {
        busy = {window.BtnStart->isEnabled(), OverrideCursorShape()};
    });
    ClickItem(*window.RadioGroup1, 2);
    ChooseLength(window, QStringLiteral("35"));
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);

    QVERIFY(std::filesystem::exists(work_ + "M10B.POV"));
    QVERIFY(std::filesystem::exists(work_ + "M10B.INC"));
    const QStringList memo = MemoLines(window);
    QCOMPARE(memo, FileLines(work_ + "M10B.POV"));
    QCOMPARE(memo.value(2), QStringLiteral("//  Torvex V1.5"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Created: M10B.POV"));
    QVERIFY(!busy.StartEnabled);
    QCOMPARE(busy.Cursor, int(Qt::WaitCursor));
    QVERIFY(window.BtnStart->isEnabled());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The missing converter is written back and shown in the dialog.
    QCOMPARE(forms_->FrmSetup->Edit1->text(), QStringLiteral("Not Installed"));
    const platform::TIniFile ini(forms_->SettingsPath);
    QCOMPARE(ini.ReadString("Path", "POV2MDLPath", ""), std::string("Not Installed"));
}

void TStartTest::SceneFileIsTheWorkedExample()
{
    // Whatever locale the program runs in (the test runs in C and in de_DE), the scene file is
    // the one of the worked example, apart from the day it was written.
    TFrmMain& window = *forms_->FrmMain;
    ClickItem(*window.RadioGroup1, 2);
    ChooseLength(window, QStringLiteral("35"));
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);
    QStringList written = FileLines(work_ + "M10B.POV");
    QStringList expected =
        QString::fromStdString(ReadFileBytes(SourceDir() + "tests/formats/golden/M10B.POV"))
            .split(QLatin1String("\r\n"));
    expected.removeLast();
    QCOMPARE(written.size(), expected.size());
    written[4] = expected[4];
    QCOMPARE(written, expected);
}

void TStartTest::MeshRunReportsTheFileSize()
{
    TFrmMain& window = *forms_->FrmMain;
    forms_->FrmSetup->RadioGroup3->SetItemIndex(1);
    ClickItem(*window.RadioGroup2, 3);
    ClickItem(*window.RadioGroup1, 2);
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);

    const std::string raw = work_ + "M10W.RAW";
    QVERIFY(std::filesystem::exists(raw));
    QVERIFY(!std::filesystem::exists(work_ + "M10W.POV"));
    const QStringList memo = MemoLines(window);
    QCOMPARE(memo.size(), 5);
    QCOMPARE(memo[0], QStringLiteral("Torvex 1.5"));
    QCOMPARE(memo[2], QStringLiteral(" "));
    QCOMPARE(memo[3], QStringLiteral("RAW-Triangle file M10W.RAW generated."));
    QCOMPARE(memo[4], QStringLiteral("Size: %1 Bytes").arg(std::filesystem::file_size(raw)));
    QCOMPARE(window.windowTitle(), QStringLiteral("Created: M10W.RAW"));
    QVERIFY(window.BtnStart->isEnabled());
}

void TStartTest::ConverterGetsTheDialogsTarget()
{
    const std::string converter = forms_->Dir.File("conv/");
    std::filesystem::create_directory(converter);
    WriteFileText(converter + "3dto3d.exe", "");
    WriteFakeBatchFile(forms_->ProgramDirectory + "trans3D.bat", forms_->Dir.File("record"));
    platform::TIniFile(forms_->SettingsPath).WriteString("Path", "3DTO3DPath", converter);

    // Chosen in the dialog, not yet stored: the run takes the dialog's state.
    forms_->FrmSetup->RadioGroup3->SetItemIndex(1);
    forms_->FrmSetup->RadioGroup1->SetItemIndex(2);
    TFrmMain& window = *forms_->FrmMain;
    ClickItem(*window.RadioGroup1, 1);
    ClickItem(*window.RadioGroup2, 1);
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);

    const std::optional<TBatchRecord> record = WaitForBatchRecord(forms_->Dir.File("record"));
    QVERIFY(record.has_value());
    QCOMPARE(record->Arguments, std::vector<std::string>({converter, "M8I.RAW", "8"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Created: M8I.RAW"));
}

void TStartTest::FailingLengthIsShownAndStartComesBack()
{
    TFrmMain& window = *forms_->FrmMain;
    TErrorCapture errors;
    TBusyRecord whenShown;
    errors.OnShow = [&] { whenShown = {window.BtnStart->isEnabled(), OverrideCursorShape()}; };
    ChooseLength(window, QStringLiteral("abc"));
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);

    QCOMPARE(errors.Texts, QStringList({"'abc' is not a valid floating point value."}));
    QVERIFY(whenShown.StartEnabled);
    QCOMPARE(whenShown.Cursor, -1);
    QVERIFY(window.BtnStart->isEnabled());
    QCOMPARE(MemoLines(window).value(0), QStringLiteral(" x  TORVEX V1.5"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Torvex V1.5"));
    QVERIFY(std::filesystem::is_empty(work_));
    // The window goes on: the next Start with a good length runs.
    ChooseLength(window, QStringLiteral("40"));
    QTest::mouseClick(window.BtnStart, Qt::LeftButton);
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY(std::filesystem::exists(work_ + "M6B.POV"));
}

void TStartTest::EnterInTheLengthBoxStarts()
{
    TFrmMain& window = *forms_->FrmMain;
    ClickItem(*window.RadioGroup1, 2);
    const QStringList lengths = ComboItems(*window.ComboBox1);
    window.ComboBox1->setFocus();
    ChooseLength(window, QStringLiteral("37"));
    // Keys go where the focus is, as the user's do: to the box, which hands them to its field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(std::filesystem::exists(work_ + "M10B.POV"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Created: M10B.POV"));
    QVERIFY(MemoLines(window).contains(QStringLiteral("//  Bolt M10, L=37.0")));
    // The typed length is used, not added to the list, and the focus stays in the box.
    QCOMPARE(ComboItems(*window.ComboBox1), lengths);
    QCOMPARE(window.ComboBox1->currentText(), QStringLiteral("37"));
    QVERIFY(window.ComboBox1->hasFocus());
    // Enter with a length that fails shows the error as Start does.
    TErrorCapture errors;
    ChooseLength(window, QStringLiteral("x"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    QCOMPARE(errors.Texts, QStringList({"'x' is not a valid floating point value."}));
}

QTEST_MAIN(TStartTest)
#include "start_test.moc"

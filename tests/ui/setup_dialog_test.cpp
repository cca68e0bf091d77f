// The setup dialog against small settings files: what it shows, what OK and the close box
// write, and the folder picking by double click.
#include "forms_fixture.h"
#include "platform/settings_file.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

// Drives the setup dialog through the widgets a user would touch and then compares the widgets or
// the settings file with what is expected. A test, or a row of one, builds its own TForms, given a
// settings text or none, so no state passes from one to the next. The functions ending in _data
// supply the rows that the function of the same name fetches by column name. Tests that click show
// the dialog first, and those that double click replace RunOpenDialog beforehand, so the answer to
// the file dialog comes from the test.
class TSetupDialogTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheSettingsFile_data();
    void ShowsTheSettingsFile();
    void TranslateGroupFollowsTheFileType();
    void OkWritesAllFourEntries_data();
    void OkWritesAllFourEntries();
    void CloseBoxWritesNothingButKeepsTheChoice();
    void AFailedWriteIsShownAndTheDialogCloses();
    void DoubleClickPicksTheFolder_data();
    void DoubleClickPicksTheFolder();
    void CancelledPickKeepsTheField();
};

namespace {

struct TSettingsValues {
    std::string Pov2Mdl, ThreeDto3D, Pov, RawTo;
};

// Reads the entries back through a TIniFile of its own, not from the dialog. The default
// "(missing)" tells an entry that was not written from one written as "Not Installed".
TSettingsValues ReadValues(const std::string& path)
{
    const platform::TIniFile ini(path);
    return {ini.ReadString("Path", "POV2MDLPath", "(missing)"),
            ini.ReadString("Path", "3DTO3DPath", "(missing)"),
            ini.ReadString("Type", "POV", "(missing)"),
            ini.ReadString("Translate", "RAWto", "(missing)")};
}

// QVERIFY leaves by a bare return, so this helper has to be void. A failure here marks the running
// test as failed but does not end the calling function.
void ShowAndWait(TFrmSetup& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
}

} // namespace

// fileType and translate are item indexes: 0 is POV and 1 is RAW in the first, and 0 to 3 are
// Lightwave, 3DStudio, UDO and none in the second.
void TSetupDialogTest::ShowsTheSettingsFile_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<int>("translate");

    // clang-format off
    QTest::newRow("no file") << false << "" << "Not Installed" << "Not Installed" << 0 << 0;
    // POV=0 means RAW, so the stored digit is the reverse of the item index 1. UDO is item 2.
    QTest::newRow("RAW with UDO")
        << true << "[Path]\r\nPOV2MDLPath=/opt/pov2mdl/\r\n3DTO3DPath=/opt/3dto3d/\r\n"
                   "[Type]\r\nPOV=0\r\n[Translate]\r\nRAWto=UDO\r\n"
        << "/opt/pov2mdl/" << "/opt/3dto3d/" << 1 << 2;
    // The value is matched with its case: lwo is no known target and falls back to item 0, which
    // is also what LWO stands for.
    QTest::newRow("lower-case lwo is not LWO")
        << true << "[Type]\nPOV=0\n[Translate]\nRAWto=lwo\n" << "Not Installed" << "Not Installed" << 1 << 0;
    // Section and entry names, unlike values, are found in any case. With no [Type] section the
    // file type stays 0, yet the target is still read as item 3.
    QTest::newRow("RAWonly, names in other case")
        << true << "[translate]\nrawto=RAWonly\n" << "Not Installed" << "Not Installed" << 0 << 3;
    QTest::newRow("3DS") << true << "[Translate]\nRAWto=3DS\n" << "Not Installed" << "Not Installed" << 0 << 1;
    // The value is compared as text and not as a number: 00 is not 0, so the type is POV, item 0.
    QTest::newRow("POV other than 0 is a scene")
        << true << "[Type]\nPOV=00\n" << "Not Installed" << "Not Installed" << 0 << 0;
    // A stored "Not Installed" looks the same in the field as a missing entry, and the other path
    // is read independently of it.
    QTest::newRow("section written by a run")
        << true << "[PATH]\nPOV2MDLPath=Not Installed\n3DTO3DPath=/c/\n" << "Not Installed" << "/c/" << 0 << 0;
    // clang-format on
}

void TSetupDialogTest::ShowsTheSettingsFile()
{
    QFETCH(bool, fileExists);
    QFETCH(QString, settings);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);
    QFETCH(int, fileType);
    QFETCH(int, translate);

    // A row without a file passes nullopt and not its empty text, because the last check expects
    // that no file exists then.
    TForms forms(fileExists ? std::optional(settings.toStdString()) : std::nullopt);
    TFrmSetup& dialog = *forms.FrmSetup;
    QCOMPARE(dialog.Edit1->text(), edit1);
    QCOMPARE(dialog.Edit2->text(), edit2);
    QCOMPARE(dialog.RadioGroup3->ItemIndex(), fileType);
    // The index and the button are checked separately, so an index that has lost step with the
    // visible mark is noticed.
    QVERIFY(dialog.RadioGroup3->Button(fileType)->isChecked());
    QCOMPARE(dialog.RadioGroup1->isEnabled(), fileType == 1);
    QCOMPARE(dialog.RadioGroup1->ItemIndex(), translate);
    QVERIFY(dialog.RadioGroup1->Button(translate)->isChecked());
    // Reading is all the dialog does at its creation.
    QCOMPARE(std::filesystem::exists(forms.SettingsPath), fileExists);
}

void TSetupDialogTest::TranslateGroupFollowsTheFileType()
{
    TForms forms;
    TFrmSetup& dialog = *forms.FrmSetup;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Torvex Setup"));
    QCOMPARE(dialog.RadioGroup3->title(), QStringLiteral("Generate File Type:"));
    QCOMPARE(ItemTexts(*dialog.RadioGroup3),
             QStringList({"POV   (pov2mdl.exe)", "RAW  (3dto3d.exe)"}));
    QCOMPARE(dialog.RadioGroup1->title(), QStringLiteral("Translate"));
    QCOMPARE(ItemTexts(*dialog.RadioGroup1), QStringList({"Lightwave", "3DStudio", "UDO", "none"}));
    QCOMPARE(dialog.Label3->text(), QStringLiteral("(Double click to set path)"));
    QCOMPARE(dialog.Label1->text(), QStringLiteral("POV2MDL Directory:"));
    QCOMPARE(dialog.Label2->text(), QStringLiteral("3DTO3D Directory:"));
    QCOMPARE(dialog.Button1->text(), QStringLiteral("OK"));

    ShowAndWait(dialog);
    QVERIFY(!dialog.RadioGroup1->isEnabled());
    ClickItem(*dialog.RadioGroup3, 1);
    QVERIFY(dialog.RadioGroup1->isEnabled());
    ClickItem(*dialog.RadioGroup1, 3);
    QCOMPARE(dialog.RadioGroup1->ItemIndex(), 3);
    // Going back to POV disables the target group but must not reset it: item 3, chosen above, is
    // still the index.
    ClickItem(*dialog.RadioGroup3, 0);
    QVERIFY(!dialog.RadioGroup1->isEnabled());
    QCOMPARE(dialog.RadioGroup1->ItemIndex(), 3);
}

// The pov column is the reverse of raw: a mesh is stored as 0 and a scene as 1.
void TSetupDialogTest::OkWritesAllFourEntries_data()
{
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("translate");
    QTest::addColumn<QString>("pov");
    QTest::addColumn<QString>("rawTo");
    QTest::newRow("scene, Lightwave") << false << 0 << "1"
                                      << "LWO";
    QTest::newRow("mesh, 3DStudio") << true << 1 << "0"
                                    << "3DS";
    QTest::newRow("mesh, UDO") << true << 2 << "0"
                               << "UDO";
    // The target is written even while its group is disabled.
    QTest::newRow("scene after choosing none") << false << 3 << "1"
                                               << "RAWonly";
}

void TSetupDialogTest::OkWritesAllFourEntries()
{
    QFETCH(bool, raw);
    QFETCH(int, translate);
    QFETCH(QString, pov);
    QFETCH(QString, rawTo);

    TForms forms;
    TFrmSetup& dialog = *forms.FrmSetup;
    ShowAndWait(dialog);
    // RAW is chosen first in every row, because the target group is enabled only then and could
    // not take the next click otherwise. The row's own type follows. In the last row the clicks
    // are RAW, none, POV, which leaves POV=1 and RAWto=RAWonly.
    ClickItem(*dialog.RadioGroup3, 1);
    ClickItem(*dialog.RadioGroup1, translate);
    ClickItem(*dialog.RadioGroup3, raw ? 1 : 0);
    // The path has spaces to show that they survive the writing. Edit1 is left alone, so its "Not
    // Installed" must be written as it stands.
    dialog.Edit2->setText(QStringLiteral("/opt/3d to 3d/"));
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const TSettingsValues values = ReadValues(forms.SettingsPath);
    QCOMPARE(values.Pov2Mdl, std::string("Not Installed"));
    QCOMPARE(values.ThreeDto3D, std::string("/opt/3d to 3d/"));
    QCOMPARE(values.Pov, pov.toStdString());
    QCOMPARE(values.RawTo, rawTo.toStdString());
    // The headings are searched in the raw bytes, so their exact spelling and capitals count too.
    const std::string text = ReadFileBytes(forms.SettingsPath);
    for (const char* section : {"[Path]", "[Type]", "[Translate]"})
        QVERIFY2(text.find(section) != std::string::npos, section);
}

void TSetupDialogTest::CloseBoxWritesNothingButKeepsTheChoice()
{
    // The comment line and the CR LF ends make a rewritten file easy to tell, since the whole
    // content is compared byte for byte afterwards.
    const std::string settings = "; kept as it is\r\n[Type]\r\nPOV=1\r\n";
    TForms forms(settings);
    TFrmSetup& dialog = *forms.FrmSetup;
    // exec() does not return until the dialog closes, so the steps are queued before it and run
    // from its event loop.
    QTimer::singleShot(0, &dialog, [&] {
        ClickItem(*dialog.RadioGroup3, 1);
        dialog.Edit1->setText(QStringLiteral("/typed/"));
        dialog.close();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(ReadFileBytes(forms.SettingsPath), settings);
    // Rejecting does not bring back the stored state: the dialog object keeps the RAW choice and
    // the typed path, although the file still says POV=1.
    QCOMPARE(dialog.RadioGroup3->ItemIndex(), 1);
    QVERIFY(dialog.RadioGroup1->isEnabled());
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("/typed/"));
}

void TSetupDialogTest::AFailedWriteIsShownAndTheDialogCloses()
{
    // Built without a settings text, so no file takes the path and the folder can be made there.
    TForms forms;
    // A folder where the file should be stops root as well.
    std::filesystem::create_directory(forms.SettingsPath);
    // Has to exist before the click, as the error comes up while OK is being handled.
    TErrorCapture errors;
    TFrmSetup& dialog = *forms.FrmSetup;
    ShowAndWait(dialog);
    QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    // The message, and the system's reason under it.
    QCOMPARE(errors.Texts, QStringList({QString::fromStdString(
                               "Unable to write to " + forms.SettingsPath + ".\nIs a directory")}));
    QVERIFY(!dialog.isVisible());
}

// The user picks a file but the field receives its folder, cut after the last slash:
// /opt/conv/POV2MDL.EXE gives /opt/conv/.
void TSetupDialogTest::DoubleClickPicksTheFolder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("folder");
    QTest::newRow("pov2mdl.exe") << "Edit1"
                                 << "Path for pov2mdl.exe"
                                 << "/opt/conv/POV2MDL.EXE"
                                 << "/opt/conv/";
    // The name of the picked file is not checked against the expected program, only its folder is
    // used.
    QTest::newRow("any other file there") << "Edit1"
                                          << "Path for pov2mdl.exe"
                                          << "/opt/conv/readme.txt"
                                          << "/opt/conv/";
    QTest::newRow("3dto3d.exe") << "Edit2"
                                << "Path for 3dto3d.exe"
                                << "/usr/local/3d/3dto3d.exe"
                                << "/usr/local/3d/";
    // At the root the slash itself is the folder, so the field must get "/" and not an empty text.
    QTest::newRow("a file at the root") << "Edit2"
                                        << "Path for 3dto3d.exe"
                                        << "/3dto3d.exe"
                                        << "/";
}

void TSetupDialogTest::DoubleClickPicksTheFolder()
{
    QFETCH(QString, field);
    QFETCH(QString, title);
    QFETCH(QString, picked);
    QFETCH(QString, folder);

    TForms forms;
    TFrmSetup& dialog = *forms.FrmSetup;
    QString shownTitle;
    QStringList filters;
    QString chosenFilter;
    // Stands in for running the dialog: it notes what the user would have seen at that moment and
    // returns the row's file as the choice.
    dialog.RunOpenDialog = [&](QFileDialog& open) -> std::optional<QString> {
        shownTitle = open.windowTitle();
        filters = open.nameFilters();
        chosenFilter = open.selectedNameFilter();
        return picked;
    };
    ShowAndWait(dialog);
    // The field is found by its object name, so the line edits must go on being named Edit1 and
    // Edit2.
    auto* edit = dialog.findChild<QLineEdit*>(field);
    QVERIFY(edit != nullptr);
    QTest::mouseDClick(edit, Qt::LeftButton);

    QCOMPARE(shownTitle, title);
    QCOMPARE(filters, QStringList({"Exe file (*.exe)", "Any File (*)"}));
    QCOMPARE(chosenFilter, QStringLiteral("Exe file (*.exe)"));
    QCOMPARE(edit->text(), folder);
    QCOMPARE(dialog.OpenDialog1->objectName(), QStringLiteral("OpenDialog1"));
    // The mode asks for an existing file, not a directory, which is why the folder has to be cut
    // from the picked path.
    QCOMPARE(dialog.OpenDialog1->fileMode(), QFileDialog::ExistingFile);
}

void TSetupDialogTest::CancelledPickKeepsTheField()
{
    TForms forms;
    TFrmSetup& dialog = *forms.FrmSetup;
    int runs = 0;
    // nullopt is the answer for a cancelled dialog. The count proves that it was run at all, since
    // an ignored double click would leave the field unchanged as well.
    dialog.RunOpenDialog = [&](QFileDialog&) -> std::optional<QString> {
        ++runs;
        return std::nullopt;
    };
    ShowAndWait(dialog);
    QTest::mouseDClick(dialog.Edit1, Qt::LeftButton);
    QCOMPARE(runs, 1);
    QCOMPARE(dialog.Edit1->text(), QStringLiteral("Not Installed"));
    // A single click only puts the cursor into the field.
    QTest::mouseClick(dialog.Edit2, Qt::LeftButton);
    QCOMPARE(runs, 1);
}

// Makes the main function with a QApplication, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TSetupDialogTest)
#include "setup_dialog_test.moc"

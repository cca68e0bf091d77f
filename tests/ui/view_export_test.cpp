// The 3-D view without OpenGL (Qt's offscreen platform has none): it says so and everything
// else works; its Export..., whose typed extension decides the file type, whose files
// independent readers load, whose folder TORVEX.INI keeps, and whose failures show in the error
// box and the note; and the choices and place the view keeps from one run to the next; and the
// orientation chosen in the save dialog, whose files are torvex-cli's own, byte for byte.
#include "formats/assimp_reader.h"
#include "formats/lib3mf_reader.h"
#include "forms_fixture.h"
#include "platform/settings_file.h"
#include "solid/solid_check.h"
#include "ui/frm_view.h"
#include "ui/part_export.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

class TViewExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void WithoutOpenGLSaysSoAndTheRestWorks();
    void SaveDialogOffersEveryFileType();
    void SuggestedNameCarriesTheLength_data();
    void SuggestedNameCarriesTheLength();
    void ExportWritesAFileItsReaderAccepts_data();
    void ExportWritesAFileItsReaderAccepts();
    void UnknownExtensionIsRefused();
    void ExportFolderIsRememberedInTorvexIni();
    void FailedExportIsShownAndNotRemembered();
    void FailedExportClearsTheOldNote();
    void SettingsFailureAfterTheFilesSaysTheyAreWritten();
    void CancelWritesNothing();
    void EnterOnTheFocusedExportButtonExports();
    void ChoicesAndPlaceSurviveARestart();
    void StoredValuesThatMakeNoSenseGiveTheDefaults();
    void ExportStandsAsTheCommandLineWrites_data();
    void ExportStandsAsTheCommandLineWrites();
    void OrientationIsGreyedWhereTheTypeTakesNone();
    void OrientationSurvivesARestart();

private:
    // Opens the view on M10B, L=35, and waits for the part.
    TFrmView& OpenOnM10B();
    // Runs the action and waits until the view shows the part it asks for.
    bool Shows(const std::function<void()>& action);
    // Exports through a stand-in for the save dialog that confirms this path and type.
    void ExportAs(const QString& path, TExportType type);

    std::unique_ptr<TForms> forms_;
    std::string out_;
    QString dialogDirectory_; // where the save dialog opened, as the stand-in saw it
    QString dialogFile_;      // the file name it suggested
};

namespace {

constexpr const char* kSettings = "[Path]\r\nPOV2MDLPath=/conv/\r\n3DTO3DPath=Not Installed\r\n"
                                  "[Type]\r\nPOV=0\r\n";

bool Required()
{
    const char* value = std::getenv("TORVEX_REQUIRE_ALL");
    return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> RawLines(const std::string& path)
{
    return SplitLines(ReadFileBytes(path));
}

// Renders scene.pov in the folder into a 40 x 40 picture with POV-Ray; the output on failure.
QString RenderWithPovray(const std::string& folder, const std::string& scene)
{
    WriteFileText(folder + "render.pov", scene);
    QProcess povray;
    povray.setWorkingDirectory(QString::fromStdString(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(folder));
    povray.setProcessEnvironment(environment);
    povray.start(QStringLiteral("povray"),
                 {"+Irender.pov", "+Orender.png", "+W40", "+H40", "-A", "-D", "-V", "+FN"});
    if (!povray.waitForFinished(60000))
        return QStringLiteral("povray did not finish");
    const QByteArray output = povray.readAllStandardOutput() + povray.readAllStandardError();
    if (povray.exitCode() != 0 || output.toLower().contains("error"))
        return QString::fromLocal8Bit(output);
    return {};
}

// The number after the first line that starts with the word, in a mesh2 include file.
std::size_t CountAfter(const std::vector<std::string>& lines, const std::string& word)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].find(word) != std::string::npos)
            return std::stoul(lines[i + 1]);
    return 0;
}

} // namespace

void TViewExportTest::init()
{
    forms_ = std::make_unique<TForms>(std::string(kSettings));
    out_ = MadeDirectory(forms_->Dir.File("out/"));
    forms_->FrmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms_->FrmMain.get()));
}

void TViewExportTest::cleanup()
{
    forms_.reset();
}

TFrmView& TViewExportTest::OpenOnM10B()
{
    TFrmMain& window = *forms_->FrmMain;
    ClickItem(*window.RadioGroup1, 2);
    window.ComboBox1->setEditText(QStringLiteral("35"));
    window.OpenView();
    TFrmView& view = *window.FrmView;
    (void)QTest::qWaitFor([&] { return (view.Part() != nullptr); }, 10000);
    return view;
}

bool TViewExportTest::Shows(const std::function<void()>& action)
{
    QSignalSpy shown(forms_->FrmMain->FrmView.get(), &TFrmView::PartShown);
    action();
    return !shown.isEmpty() || shown.wait(10000);
}

void TViewExportTest::ExportAs(const QString& path, TExportType type)
{
    TFrmView& view = *forms_->FrmMain->FrmView;
    view.RunSaveDialog = [this, path, type](QFileDialog& dialog) {
        dialogDirectory_ = dialog.directory().absolutePath();
        dialogFile_ = dialog.selectedFiles().value(0);
        return std::optional<TFrmView::TSaveChoice>({path, int(type)});
    };
    QTest::mouseClick(view.BtnExport, Qt::LeftButton);
}

void TViewExportTest::WithoutOpenGLSaysSoAndTheRestWorks()
{
    TFrmView& view = OpenOnM10B();
    QVERIFY(view.isVisible());
    QCOMPARE(view.View, nullptr);
    QVERIFY(view.NoOpenGL->isVisible());
    QVERIFY(view.NoOpenGL->text().contains(QLatin1String("needs OpenGL")));
    QVERIFY(view.Part());
    QVERIFY(view.Info->text().contains(QLatin1String("M10B")));
    QVERIFY(view.BtnExport->isEnabled());
    // It follows the main window as with a drawing.
    QSignalSpy shown(&view, &TFrmView::PartShown);
    ClickItem(*forms_->FrmMain->RadioGroup2, 2);
    QVERIFY(shown.wait(5000));
    QVERIFY(view.Info->text().startsWith(QLatin1String("M10M")));
    // And the main window's Start is untouched by it.
    TCurrentDir inOut(out_);
    QTest::mouseClick(forms_->FrmMain->BtnStart, Qt::LeftButton);
    QVERIFY(std::filesystem::exists(out_ + "M10M.RAW"));
}

void TViewExportTest::SaveDialogOffersEveryFileType()
{
    TFrmView& view = OpenOnM10B();
    QCOMPARE(view.BtnExport->text(), QStringLiteral("Export..."));
    const QStringList filters = view.SaveDialog1->nameFilters();
    const QStringList labels = {"STL",  "3MF",           "OBJ",           "GLB",
                                "STEP", "POV-Ray scene", "POV-Ray mesh2", "RAW"};
    QCOMPARE(filters.size(), labels.size());
    for (qsizetype i = 0; i < labels.size(); ++i)
        QVERIFY2(filters[i].startsWith(labels[i]), qPrintable(filters[i]));
    // The scene is the plain one Start writes; the mesh2 holds what is shown.
    QVERIFY(filters[5].contains(QLatin1String("plain")));
    QVERIFY(filters[6].contains(QLatin1String("shown")));
    QVERIFY(filters[6].contains(QLatin1String("*.mesh2.inc")));
    QCOMPARE(view.SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    ExportAs(QString::fromStdString(out_ + "M10B.stl"), TExportType::Stl);
    QCOMPARE(QFileInfo(dialogFile_).fileName(), QStringLiteral("M10B-35.stl"));
    // Without a remembered folder the dialog opens in the current one.
    QCOMPARE(dialogDirectory_, QDir::currentPath());
    // Choosing another type in the dialog suggests the name with its extension.
    view.SaveDialog1->selectNameFilter(filters[6]);
    emit view.SaveDialog1->filterSelected(filters[6]);
    QCOMPARE(QFileInfo(view.SaveDialog1->selectedFiles().value(0)).fileName(),
             QStringLiteral("M10B-35.mesh2.inc"));
}

void TViewExportTest::SuggestedNameCarriesTheLength_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("socket bolt") << 2 << 1 << "35"
                                 << "M10I-35.stl";
    QTest::newRow("length with a fraction") << 0 << 0 << "12.5"
                                            << "M6B-12.5.stl";
    QTest::newRow("slotted bolt") << 1 << 4 << "150"
                                  << "M8S-150.stl";
    QTest::newRow("nut") << 2 << 2 << "35"
                         << "M10M.stl";
    QTest::newRow("washer") << 4 << 3 << "35"
                            << "M16W.stl";
}

void TViewExportTest::SuggestedNameCarriesTheLength()
{
    QFETCH(int, size);
    QFETCH(int, type);
    QFETCH(QString, length);
    QFETCH(QString, suggested);
    TFrmMain& window = *forms_->FrmMain;
    ClickItem(*window.RadioGroup2, type);
    ClickItem(*window.RadioGroup1, size);
    window.ComboBox1->setEditText(length);
    window.OpenView();
    QTRY_VERIFY(window.FrmView->Part() != nullptr);
    QTRY_VERIFY(!window.FrmView->Builder().Busy());
    ExportAs(QString::fromStdString(out_) + suggested, TExportType::Stl);
    QCOMPARE(QFileInfo(dialogFile_).fileName(), suggested);
    QVERIFY(std::filesystem::exists(out_ + suggested.toStdString()));
}

void TViewExportTest::ExportWritesAFileItsReaderAccepts_data()
{
    QTest::addColumn<int>("dialogType");  // the type chosen in the dialog
    QTest::addColumn<QString>("chosen");  // the name given in the dialog
    QTest::addColumn<QString>("written"); // the main file's name on disk
    QTest::addColumn<int>("type");        // what the file holds
    QTest::addColumn<bool>("iso");
    const auto row = [](const char* name, TExportType dialogType, const char* chosen,
                        const char* written, TExportType type, bool iso) {
        QTest::newRow(name) << int(dialogType) << QString::fromLatin1(chosen)
                            << QString::fromLatin1(written) << int(type) << iso;
    };
    using T = TExportType;
    row("STL", T::Stl, "M10B.stl", "M10B.stl", T::Stl, false);
    row("STL threaded", T::Stl, "threaded", "threaded.stl", T::Stl, true);
    row("3MF", T::ThreeMf, "bolt.3MF", "bolt.3MF", T::ThreeMf, false);
    row("OBJ", T::Obj, "M10B.obj", "M10B.obj", T::Obj, false);
    row("GLB", T::Glb, "M10B", "M10B.glb", T::Glb, false);
    row("STEP threaded is exact", T::Step, "M10B", "M10B.step", T::Step, true);
    row("typed step, STL chosen", T::Stl, "part.STEP", "part.STEP", T::Step, false);
    row("POV", T::PovScene, "scene.pov", "scene.pov", T::PovScene, false);
    row("POV threaded is plain", T::PovScene, "scene", "scene.POV", T::PovScene, true);
    row("mesh2 threaded", T::PovMesh2, "solid", "solid.mesh2.inc", T::PovMesh2, true);
    row("RAW", T::Raw, "M10B.RAW", "M10B.RAW", T::Raw, false);
    // The extension typed decides, whatever type the dialog shows.
    row("typed 3mf, STL chosen", T::Stl, "part.3mf", "part.3mf", T::ThreeMf, false);
    row("typed OBJ, GLB chosen", T::Glb, "part.OBJ", "part.OBJ", T::Obj, false);
    row("typed stl, RAW chosen", T::Raw, "part.stl", "part.stl", T::Stl, true);
    row("typed glb, POV chosen", T::PovScene, "part.glb", "part.glb", T::Glb, false);
    row("typed pov, STL chosen", T::Stl, "part.POV", "part.POV", T::PovScene, false);
    row("typed mesh2, 3MF chosen", T::ThreeMf, "p.mesh2.inc", "p.mesh2.inc", T::PovMesh2, true);
    row("typed raw, OBJ chosen", T::Obj, "p.raw", "p.raw", T::Raw, false);
    // A length's point is no extension.
    row("dot in the length", T::Obj, "M10B-12.5", "M10B-12.5.obj", T::Obj, false);
}

void TViewExportTest::ExportWritesAFileItsReaderAccepts()
{
    QFETCH(int, dialogType);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(int, type);
    QFETCH(bool, iso);
    TFrmView& view = OpenOnM10B();
    if (iso)
        QVERIFY(Shows([&] { view.ThreadBox->setCurrentIndex(1); }));
    const TViewPart& part = *view.Part();
    const std::size_t triangles = part.Solid.Measures().Triangles;
    TErrorCapture errors;
    ExportAs(QString::fromStdString(out_) + chosen, TExportType(dialogType));
    QCOMPARE(errors.Texts, QStringList());
    const std::string path = out_ + written.toStdString();
    QVERIFY2(std::filesystem::exists(path), path.c_str());
    QVERIFY(view.Note->text().contains(written));

    switch (TExportType(type)) {
    case TExportType::Stl:
    case TExportType::Obj:
    case TExportType::Glb: {
        const TReadMesh read = ReadWithAssimp(path);
        QVERIFY2(read.Error.empty(), read.Error.c_str());
        QCOMPARE(read.Mesh.Triangles.size(), triangles);
        // The head's top as the reader sees it; OBJ and GLB are y up, storing (x, y, z) mm as
        // (x, z, -y), GLB in metres.
        const TExportType exported = TExportType(type);
        const double unit = exported == TExportType::Glb ? 1000.0 : 1.0;
        double top = -1e9;
        for (const TPoint3& p : read.Mesh.Points)
            top = std::max(top, exported == TExportType::Stl ? double(p.Z) : unit * p.Y);
        QVERIFY(std::abs(top - part.Solid.Measures().Box.Max.Z) < 1e-3);
        break;
    }
    case TExportType::ThreeMf: {
        const TThreeMfContents read = ReadWithLib3mf(path);
        QVERIFY2(read.Error.empty(), read.Error.c_str());
        QVERIFY(read.Millimetres);
        QCOMPARE(read.Name, std::string("M10B"));
        QCOMPARE(read.PartNumber, std::string("M10B-35"));
        QCOMPARE(read.Mesh.Triangles.size(), triangles);
        // lib3mf keeps the shared points: the core's own check finds a closed solid.
        QCOMPARE(FindSolidFault(read.Mesh, 0), std::nullopt);
        break;
    }
    case TExportType::PovScene: {
        // The include file keeps the name the scene gives it; POV-Ray renders the scene
        // framed as the README shows, and the bolt is in the middle of the picture.
        QVERIFY(std::filesystem::exists(out_ + "M10B.INC"));
        // The plain scene as Start writes it, threads or not on the screen.
        QVERIFY(!ReadFileBytes(path).empty());
        if (QStandardPaths::findExecutable(QStringLiteral("povray")).isEmpty()) {
            if (Required())
                QFAIL("required but missing: povray");
            QSKIP("povray is not installed");
        }
        const QString failure = RenderWithPovray(
            out_, "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n"
                  "object { #include \"" +
                      written.toStdString() +
                      "\" rotate -90*x }\n"
                      "camera { location <40, 15, -100> look_at <0, -17, 0> angle 30\n"
                      "         right x*image_width/image_height }\n"
                      "light_source { <-60, 80, -100> color rgb 1 }\n"
                      "background { color rgb <0, 0, 1> }\n");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QImage picture(QString::fromStdString(out_ + "render.png"));
        QCOMPARE(picture.size(), QSize(40, 40));
        QVERIFY(picture.pixelColor(20, 20) != QColor(0, 0, 255));
        QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 255));
        break;
    }
    case TExportType::PovMesh2: {
        // The solid shown, threads and all: as many faces as the view's triangles, and a
        // solid POV-Ray finds the shaft's middle inside of and the air beside it outside.
        const std::vector<std::string> lines = RawLines(path);
        QCOMPARE(CountAfter(lines, "face_indices"), triangles);
        if (QStandardPaths::findExecutable(QStringLiteral("povray")).isEmpty()) {
            if (Required())
                QFAIL("required but missing: povray");
            QSKIP("povray is not installed");
        }
        const QString failure = RenderWithPovray(
            out_, "#version 3.7;\nglobal_settings { assumed_gamma 1.0 }\n#include \"" +
                      written.toStdString() +
                      "\"\n"
                      "#if (!inside(M10B_Solid, <0, 0, -17>) | inside(M10B_Solid, <8, 0, -17>))\n"
                      "  #error \"the solid is not the bolt\"\n#end\n"
                      "camera { location <0, -120, -17> sky z look_at <0, 0, -17> angle 30 }\n"
                      "light_source { <-60, -100, 80> color rgb 1 }\n"
                      "background { color rgb <0, 0, 1> }\n"
                      "object { M10B_Solid pigment { color rgb 1 } }\n");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QImage picture(QString::fromStdString(out_ + "render.png"));
        QVERIFY(picture.pixelColor(20, 20) != QColor(0, 0, 255));
        break;
    }
    case TExportType::Step: {
        // The exact solid's file, named as the part (Open CASCADE reads the format's files in
        // the STEP tests).
        const std::string text = ReadFileBytes(path);
        QVERIFY(text.starts_with("ISO-10303-21;\r\n") || text.starts_with("ISO-10303-21;\n"));
        QVERIFY(text.find("PRODUCT('M10B-35'") != std::string::npos);
        QVERIFY(text.find("ADVANCED_FACE") != std::string::npos);
        break;
    }
    case TExportType::Raw: {
        // The RAW file's own layout: the name, then nine numbers a line.
        const std::vector<std::string> lines = RawLines(path);
        QVERIFY(lines.size() > 100);
        QCOMPARE(lines.front(), std::string("M10B"));
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream numbers(lines[i]);
            int count = 0;
            for (double x; numbers >> x;)
                ++count;
            QCOMPARE(count, 9);
        }
        break;
    }
    }
}

void TViewExportTest::UnknownExtensionIsRefused()
{
    TFrmView& view = OpenOnM10B();
    TErrorCapture errors;
    ExportAs(QString::fromStdString(out_ + "part.dxf"), TExportType::Stl);
    const QString message = QStringLiteral(
        "Export writes no .dxf files: end the name in .stl, .3mf, .obj, .glb, .step, .pov, "
        ".mesh2.inc or .raw, or in none for the type chosen");
    QCOMPARE(errors.Texts, QStringList({message + QLatin1Char('.')}));
    QCOMPARE(view.Note->text(), QStringLiteral("Nothing written: ") + message + QLatin1Char('.'));
    QVERIFY(FileNames(out_).empty());
}
void TViewExportTest::ExportFolderIsRememberedInTorvexIni()
{
    const std::string before = ReadFileBytes(forms_->SettingsPath);
    const std::string chosen = MadeDirectory(forms_->Dir.File("chosen folder/"));
    OpenOnM10B();
    ExportAs(QString::fromStdString(chosen + "M10B.obj"), TExportType::Obj);
    QVERIFY(std::filesystem::exists(chosen + "M10B.obj"));

    const platform::TIniFile ini(forms_->SettingsPath);
    const std::string folder = chosen.substr(0, chosen.size() - 1);
    QCOMPARE(ini.ReadString("Export", "Folder", ""), folder);
    // Every other entry is kept as it was, line for line, before the new section (which the
    // settings file sets off with a blank line).
    const std::string after = ReadFileBytes(forms_->SettingsPath);
    QCOMPARE(after.substr(0, before.size()), before);
    QCOMPARE(after.substr(before.size()), "\r\n[Export]\r\nFolder=" + folder + "\r\n");

    // The next export opens there, in this view and in one made anew, as after a restart.
    ExportAs(QString::fromStdString(chosen + "again.stl"), TExportType::Stl);
    QCOMPARE(dialogDirectory_, QString::fromStdString(folder));
    forms_->FrmMain->FrmView.reset();
    OpenOnM10B();
    ExportAs(QString::fromStdString(out_ + "M10B.glb"), TExportType::Glb);
    QCOMPARE(dialogDirectory_, QString::fromStdString(folder));
    QCOMPARE(platform::TIniFile(forms_->SettingsPath).ReadString("Export", "Folder", ""),
             out_.substr(0, out_.size() - 1));
}

void TViewExportTest::FailedExportIsShownAndNotRemembered()
{
    TFrmView& view = OpenOnM10B();
    TErrorCapture errors;
    const std::string missing = forms_->Dir.File("missing/M10B.stl");
    ExportAs(QString::fromStdString(missing), TExportType::Stl);
    QCOMPARE(errors.Texts, QStringList({QString::fromStdString("Cannot create file " + missing +
                                                               ".\nNo such file or directory")}));
    QCOMPARE(view.Note->text(), QString::fromStdString("Nothing written: Cannot create file " +
                                                       missing + ": No such file or directory."));
    QCOMPARE(platform::TIniFile(forms_->SettingsPath).ReadString("Export", "Folder", "none"),
             std::string("none"));
}

void TViewExportTest::FailedExportClearsTheOldNote()
{
    TFrmView& view = OpenOnM10B();
    ExportAs(QString::fromStdString(out_ + "M10B.stl"), TExportType::Stl);
    QVERIFY(view.Note->text().startsWith(QLatin1String("Written: M10B.stl")));
    TErrorCapture errors;
    // The folder is there but is a file: the next write fails, and the note says so.
    WriteFileText(forms_->Dir.File("plain file"), "x");
    ExportAs(QString::fromStdString(forms_->Dir.File("plain file/M10B.stl")), TExportType::Stl);
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY2(errors.Texts[0].endsWith(QLatin1String("Not a directory")),
             qPrintable(errors.Texts[0]));
    QVERIFY(!view.Note->text().contains(QLatin1String("Written")));
    QVERIFY2(view.Note->text().startsWith(QLatin1String("Nothing written: Cannot create file")),
             qPrintable(view.Note->text()));
    QVERIFY(view.Note->text().endsWith(QLatin1String(": Not a directory.")));
}

void TViewExportTest::SettingsFailureAfterTheFilesSaysTheyAreWritten()
{
    TFrmView& view = OpenOnM10B();
    // A settings file that cannot be read is never replaced: keeping the folder fails after
    // the files are on the disk, and both are said.
    std::filesystem::remove(forms_->SettingsPath);
    std::filesystem::create_directory(forms_->SettingsPath);
    TErrorCapture errors;
    ExportAs(QString::fromStdString(out_ + "M10B.obj"), TExportType::Obj);
    QVERIFY(std::filesystem::exists(out_ + "M10B.obj"));
    QVERIFY2(view.Note->text().startsWith(QLatin1String("Written: M10B.obj")),
             qPrintable(view.Note->text()));
    QCOMPARE(errors.Texts.size(), 1);
    QVERIFY2(errors.Texts[0].startsWith(
                 QString::fromStdString("Unable to write to " + forms_->SettingsPath)),
             qPrintable(errors.Texts[0]));
}

void TViewExportTest::CancelWritesNothing()
{
    TFrmView& view = OpenOnM10B();
    bool asked = false;
    view.RunSaveDialog = [&](QFileDialog&) {
        asked = true;
        return std::optional<TFrmView::TSaveChoice>();
    };
    const std::string settings = ReadFileBytes(forms_->SettingsPath);
    QTest::mouseClick(view.BtnExport, Qt::LeftButton);
    QVERIFY(asked);
    QVERIFY(FileNames(out_).empty());
    QCOMPARE(ReadFileBytes(forms_->SettingsPath), settings);
}

void TViewExportTest::EnterOnTheFocusedExportButtonExports()
{
    TFrmView& view = OpenOnM10B();
    int asked = 0;
    view.RunSaveDialog = [&](QFileDialog&) {
        ++asked;
        return std::optional<TFrmView::TSaveChoice>();
    };
    view.BtnExport->setFocus();
    QTest::keyClick(view.BtnExport, Qt::Key_Return);
    QCOMPARE(asked, 1);
    QTest::keyClick(view.BtnExport, Qt::Key_Enter);
    QCOMPARE(asked, 2);
    // Its shortcut, wherever the focus is.
    view.SegmentsBox->setFocus();
    QTest::keyClick(view.SegmentsBox, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(asked, 3);
}

void TViewExportTest::ChoicesAndPlaceSurviveARestart()
{
    const std::string before = ReadFileBytes(forms_->SettingsPath);
    TFrmView& view = OpenOnM10B();
    QVERIFY(Shows([&] { view.ThreadBox->setCurrentIndex(1); }));
    // Classes of each kind: the box lists the shown part's.
    QCOMPARE(ComboItems(*view.ClassBox),
             QStringList({"4h", "6e", "6f", "6g", "6h", "8g", "basic"}));
    QVERIFY(Shows([&] {
        view.ClassBox->setCurrentText(QStringLiteral("4h"));
        emit view.ClassBox->activated(view.ClassBox->currentIndex());
    }));
    QVERIFY(view.Info->text().contains(QLatin1String("M10x1.5 4h")));
    QVERIFY(Shows([&] { ClickItem(*forms_->FrmMain->RadioGroup2, 2); }));
    QCOMPARE(ComboItems(*view.ClassBox), QStringList({"5H", "6G", "6H", "7H", "basic"}));
    QCOMPARE(view.ClassBox->currentText(), QStringLiteral("6H"));
    QVERIFY(Shows([&] {
        view.ClassBox->setCurrentText(QStringLiteral("7H"));
        emit view.ClassBox->activated(view.ClassBox->currentIndex());
    }));
    QVERIFY(Shows([&] { ClickItem(*forms_->FrmMain->RadioGroup2, 1); }));
    QCOMPARE(view.ClassBox->currentText(), QStringLiteral("4h"));
    QVERIFY(Shows([&] { view.SegmentsBox->setValue(96); }));
    view.move(60, 50);
    view.resize(700, 480);
    view.close();

    // Every entry that was there is kept as it was, before the new sections.
    const std::string after = ReadFileBytes(forms_->SettingsPath);
    QCOMPARE(after.substr(0, before.size()), before);
    const platform::TIniFile ini(forms_->SettingsPath);
    QCOMPARE(ini.ReadString("View", "Thread", ""), std::string("iso"));
    QCOMPARE(ini.ReadString("View", "BoltClass", ""), std::string("4h"));
    QCOMPARE(ini.ReadString("View", "NutClass", ""), std::string("7H"));
    QCOMPARE(ini.ReadString("View", "Segments", ""), std::string("96"));
    QCOMPARE(ini.ReadString("View", "Part", ""), std::string("M10I-35"));
    QCOMPARE(ini.ReadString("Windows", "View", ""), std::string("60,50,700,480"));

    // A restart: new windows over the same settings file.
    forms_ = std::make_unique<TForms>(after);
    forms_->FrmMain->show();
    forms_->FrmMain->OpenView();
    TFrmView& again = *forms_->FrmMain->FrmView;
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.ThreadBox->currentIndex(), 1);
    QCOMPARE(again.SegmentsBox->value(), 96);
    QCOMPARE(again.ClassBox->currentText(), QStringLiteral("4h"));
    QCOMPARE(again.pos(), QPoint(60, 50));
    QCOMPARE(again.size(), QSize(700, 480));
    QTRY_VERIFY(again.Part() != nullptr);
    QCOMPARE(again.Part()->Segments, 96);
    QVERIFY(again.Info->text().contains(QLatin1String("M6x1 4h")));
    QVERIFY(Shows([&] { ClickItem(*forms_->FrmMain->RadioGroup2, 2); }));
    QVERIFY(again.Info->text().contains(QLatin1String("M6x1 7H")));
}

void TViewExportTest::StoredValuesThatMakeNoSenseGiveTheDefaults()
{
    // A nut's class for bolts, a count out of range, a place beyond the screen and larger
    // than it.
    forms_ = std::make_unique<TForms>(std::string(kSettings) +
                                      "[View]\r\nThread=spiral\r\nBoltClass=6H\r\n"
                                      "NutClass=7H\r\nSegments=7200\r\n"
                                      "Orientation=upside-down\r\n"
                                      "[Windows]\r\nView=5000,4000,3000,2500\r\n");
    forms_->FrmMain->show();
    forms_->FrmMain->OpenView();
    TFrmView& view = *forms_->FrmMain->FrmView;
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.ThreadBox->currentIndex(), 0);
    QCOMPARE(view.SegmentsBox->value(), 60);
    QCOMPARE(view.ClassBox->currentText(), QStringLiteral("6g"));
    QVERIFY(!view.ClassBox->isEnabled());
    QCOMPARE(view.OrientationBox->currentData().toString(), QStringLiteral("default"));
    const QRect area = view.screen()->availableGeometry();
    QVERIFY2(area.contains(view.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(view.frameGeometry().x())
                            .arg(view.frameGeometry().y())
                            .arg(view.frameGeometry().width())
                            .arg(view.frameGeometry().height())));
}

void TViewExportTest::ExportStandsAsTheCommandLineWrites_data()
{
    QTest::addColumn<int>("type");            // chosen in the dialog
    QTest::addColumn<QString>("orientation"); // chosen in the dialog, before the type
    QTest::addColumn<int>("partType");        // of the main window
    QTest::addColumn<bool>("iso");
    QTest::addColumn<QStringList>("cli"); // the same part as torvex-cli is asked for it
    QTest::addColumn<QString>("file");    // what torvex-cli names it
    QTest::addColumn<bool>("enabled");    // the orientation box, once the type is chosen
    const auto row = [](const char* name, TExportType type, const char* orientation, int partType,
                        bool iso, const QString& cli, const char* file, bool enabled) {
        QTest::newRow(name) << int(type) << QString::fromLatin1(orientation) << partType << iso
                            << cli.split(QLatin1Char(' ')) << QString::fromLatin1(file) << enabled;
    };
    using T = TExportType;
    row("STL print", T::Stl, "print", 0, false, "--format stl --orient print M10B 35",
        "M10B-35.stl", true);
    row("STL as the format has it", T::Stl, "default", 0, false, "--format stl M10B 35",
        "M10B-35.stl", true);
    row("3MF as the format has it stands to print", T::ThreeMf, "default", 0, false,
        "--format 3mf M10B 35", "M10B-35.3mf", true);
    row("3MF as-modelled", T::ThreeMf, "as-modelled", 0, false,
        "--format 3mf --orient as-modelled M10B 35", "M10B-35.3mf", true);
    row("OBJ print threaded", T::Obj, "print", 0, true,
        "--format obj --orient print --thread iso M10B 35", "M10B-35.obj", true);
    row("GLB print socket bolt", T::Glb, "print", 1, false, "--format glb --orient print M10I 35",
        "M10I-35.glb", true);
    row("mesh2 print threaded nut", T::PovMesh2, "print", 2, true,
        "--format mesh2 --orient print --thread iso M10M", "M10M.mesh2.inc", true);
    row("3MF as-modelled washer", T::ThreeMf, "as-modelled", 3, false,
        "--format 3mf --orient as-modelled M10W", "M10W.3mf", true);
    // torvex-cli writes STEP as modelled only: print, chosen before STEP, is greyed and unused.
    row("STEP with print chosen", T::Step, "print", 0, true, "--format step --thread iso M10B 35",
        "M10B-35.step", false);
}

void TViewExportTest::ExportStandsAsTheCommandLineWrites()
{
    QFETCH(int, type);
    QFETCH(QString, orientation);
    QFETCH(int, partType);
    QFETCH(bool, iso);
    QFETCH(QStringList, cli);
    QFETCH(QString, file);
    QFETCH(bool, enabled);
    TFrmView& view = OpenOnM10B();
    if (partType != 0)
        QVERIFY(Shows([&] { ClickItem(*forms_->FrmMain->RadioGroup2, partType); }));
    if (iso)
        QVERIFY(Shows([&] { view.ThreadBox->setCurrentIndex(1); }));
    const std::string fromView = MadeDirectory(out_ + "view/");
    const std::string fromCli = MadeDirectory(out_ + "cli/");
    std::optional<bool> shownEnabled;
    // As a user does it: the orientation, then the type, in the dialog.
    view.RunSaveDialog = [&](QFileDialog& dialog) {
        const int place = view.OrientationBox->findData(orientation);
        view.OrientationBox->setCurrentIndex(place);
        const QString filter = dialog.nameFilters().value(type);
        dialog.selectNameFilter(filter);
        emit dialog.filterSelected(filter);
        shownEnabled = place >= 0 ? std::optional(view.OrientationBox->isEnabled()) : std::nullopt;
        return std::optional<TFrmView::TSaveChoice>(
            {QString::fromStdString(fromView) + file, type});
    };
    TErrorCapture errors;
    QTest::mouseClick(view.BtnExport, Qt::LeftButton);
    QCOMPARE(errors.Texts, QStringList());
    QCOMPARE(shownEnabled, std::optional(enabled));
    const QString failure = RunTorvexCli(fromCli, cli);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const std::string written = ReadFileBytes(fromView + file.toStdString());
    const std::string expected = ReadFileBytes(fromCli + file.toStdString());
    QVERIFY(!expected.empty());
    QVERIFY2(written == expected, qPrintable(QStringLiteral("%1 bytes from the window, %2 from "
                                                            "torvex-cli")
                                                 .arg(written.size())
                                                 .arg(expected.size())));
}

void TViewExportTest::OrientationIsGreyedWhereTheTypeTakesNone()
{
    TFrmView& view = OpenOnM10B();
    QFileDialog& dialog = *view.SaveDialog1;
    // torvex-cli's words, in the order of its help.
    QCOMPARE(ComboItems(*view.OrientationBox),
             QStringList({"As the format has it: print for 3MF, as-modelled for the others",
                          "print: on the bed at z = 0, bolts head down",
                          "as-modelled: bolts head up, the bearing face at z = 0"}));
    // The types as kExportTypes lists them: STEP, the scene and RAW take no orientation.
    const std::vector<bool> takes = {true, true, true, true, false, false, true, false};
    const QStringList filters = dialog.nameFilters();
    QCOMPARE(filters.size(), qsizetype(takes.size()));
    for (qsizetype i = 0; i < filters.size(); ++i) {
        dialog.selectNameFilter(filters[i]);
        emit dialog.filterSelected(filters[i]);
        QVERIFY2(view.OrientationBox->isEnabled() == takes[std::size_t(i)], qPrintable(filters[i]));
    }
    QVERIFY(view.OrientationBox->toolTip().contains(QLatin1String("as Start writes them")));
    // A typed extension writes its own type, and the box follows it.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    name->setText(QStringLiteral("part.3mf"));
    QVERIFY(view.OrientationBox->isEnabled());
    name->setText(QStringLiteral("part.step"));
    QVERIFY(!view.OrientationBox->isEnabled());
    QVERIFY(view.OrientationBox->toolTip().contains(QLatin1String("STEP is written as modelled")));
    name->setText(QStringLiteral("part"));
    QVERIFY(!view.OrientationBox->isEnabled());
    // Opened again for the part, the dialog shows the state of the type it suggests.
    dialog.selectNameFilter(filters[0]);
    bool enabledOnOpening = false;
    QWidget* focused = nullptr;
    view.RunSaveDialog = [&](QFileDialog& shown) {
        enabledOnOpening = view.OrientationBox->isEnabled();
        // The box is reached from the keyboard by its label's key.
        shown.show();
        shown.activateWindow();
        if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &shown; }, 5000))
            QTest::keyClick(shown.focusWidget(), Qt::Key_O, Qt::AltModifier);
        focused = shown.focusWidget();
        shown.hide();
        return std::optional<TFrmView::TSaveChoice>();
    };
    QTest::keyClick(&view, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(enabledOnOpening);
    QCOMPARE(focused, view.OrientationBox);
}

void TViewExportTest::OrientationSurvivesARestart()
{
    const std::string before = ReadFileBytes(forms_->SettingsPath);
    TFrmView& view = OpenOnM10B();
    QCOMPARE(view.OrientationBox->currentData().toString(), QStringLiteral("default"));
    view.RunSaveDialog = [&](QFileDialog&) {
        view.OrientationBox->setCurrentIndex(
            view.OrientationBox->findData(QStringLiteral("as-modelled")));
        return std::optional<TFrmView::TSaveChoice>(
            {QString::fromStdString(out_ + "M10B-35.3mf"), int(TExportType::ThreeMf)});
    };
    QTest::mouseClick(view.BtnExport, Qt::LeftButton);
    view.close();
    const std::string after = ReadFileBytes(forms_->SettingsPath);
    QCOMPARE(after.substr(0, before.size()), before);
    QCOMPARE(platform::TIniFile(forms_->SettingsPath).ReadString("View", "Orientation", ""),
             std::string("as-modelled"));

    // A restart: the dialog offers the choice kept, and the next export stands so.
    forms_ = std::make_unique<TForms>(after);
    out_ = MadeDirectory(forms_->Dir.File("out/"));
    forms_->FrmMain->show();
    TFrmView& again = OpenOnM10B();
    QCOMPARE(again.OrientationBox->currentData().toString(), QStringLiteral("as-modelled"));
    ExportAs(QString::fromStdString(out_ + "M10B-35.3mf"), TExportType::ThreeMf);
    const std::string cli = MadeDirectory(out_ + "cli/");
    const QString failure =
        RunTorvexCli(cli, {"--format", "3mf", "--orient", "as-modelled", "M10B", "35"});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(ReadFileBytes(out_ + "M10B-35.3mf") == ReadFileBytes(cli + "M10B-35.3mf"));
}

QTEST_MAIN(TViewExportTest)
#include "view_export_test.moc"

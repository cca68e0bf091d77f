// The library window on a real X display with Mesa's OpenGL: opened by Ctrl+L and from the 3-D
// view, finding parts by designation and by the tree, following every choice, listing close
// names, and exporting the part, a selection and a whole standard (read back by assimp and
// sha256sum), cancelled or into a full disk, standing as chosen, as torvex-cli writes them.
#include "../formats/assimp_reader.h"
#include "base/fixed_decimal.h"
#include "catalogue/catalogue.h"
#include "forms_fixture.h"
#include "library/library_search.h"
#include "library/library_selection.h"
#include "part/part_names.h"
#include "platform/settings_file.h"
#include "solid/mesh_measures.h"
#include "support/file_size_limit.h"
#include "ui/frm_library.h"
#include "ui/frm_view.h"
#include "ui/part_view.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cmath>
#include <filesystem>
#include <sstream>

// Works the library window with simulated clicks and keys and checks both what it shows and what
// it writes. init() gives each test fresh forms over a temporary folder; OpenedLibrary then opens
// the window, answers its folder question with "out" and waits for the first drawing. Drawing and
// the larger exports end some time after the click, so Draws and EndsExport wait for the window's
// signals. Written files are read back by assimp, held against the manifest's digests or compared
// byte for byte with those of torvex-cli. Tests set the window's ChooseFolder, ExportJobs and
// ExportShowDelayMs to steer a run.
class TLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void OpensByCtrlLAndFromTheViewAsOneWindow();
    void FindsAndDrawsAPartByItsDesignation();
    void FollowsEveryChoiceOfTheTreeAndLists_data();
    void FollowsEveryChoiceOfTheTreeAndLists();
    void ASearchThatMatchesNothingListsCloseNames();
    void APartWithoutASolidShowsItsTableAndSaysWhy();
    void ExportsTheShownPartAsTheFormatChosen();
    void ExportsASelectionWithItsManifest();
    void ExportsStandAsChosenAsTheCommandLineWritesThem();
    void CancelStopsAWholeStandardWithNoManifest();
    void AnExportShorterThanItsDelayShowsNoProgress();
    void AFullDiskStopsTheExportWithTheReason();
    void LogsTheTimeFromAChoiceToTheDrawnPart();

private:
    TFrmLibrary& OpenedLibrary();
    // Searches as typing and Enter do, and waits for the part found to be drawn.
    bool SearchAndDraw(TFrmLibrary& library, const QString& text);
    std::unique_ptr<TForms> forms_;
};

namespace {

namespace fs = std::filesystem;

// The spy is made before the action, so a signal sent during the action counts as well. wait()
// alone would not do, as it looks for a further signal and would run into its 10 seconds if the
// part had already been shown.
template <typename Action> bool Draws(TFrmLibrary& library, Action&& action)
{
    QSignalSpy shown(&library, &TFrmLibrary::PartShown);
    action();
    return !shown.isEmpty() || shown.wait(10000);
}

// Works as Draws does, with a minute for a whole standard. True means that the export came to an
// end, not that it succeeded: the full disk test gets true from a failed one.
template <typename Action> bool EndsExport(TFrmLibrary& library, Action&& action)
{
    QSignalSpy ended(&library, &TFrmLibrary::ExportEnded);
    action();
    return !ended.isEmpty() || ended.wait(60000);
}

// Goes through the tree from the top, children after their parent, and returns the first match, or
// null. Comparing the start lets a test name "ISO 4032" without the words that follow it in the
// tree.
QTreeWidgetItem* TreeItem(QTreeWidget& tree, const QString& startsWith)
{
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it)
        if ((*it)->text(0).startsWith(startsWith))
            return *it;
    return nullptr;
}

// A failed check leaves this helper but not its caller. Inside Draws the missing click then also
// shows up as a part that was not drawn in time.
void ClickTreeItem(QTreeWidget& tree, const QString& startsWith)
{
    QTreeWidgetItem* item = TreeItem(tree, startsWith);
    QVERIFY2(item != nullptr, qPrintable(startsWith));
    // An item scrolled out of sight has its rectangle outside the viewport, where the click would
    // miss it. The click goes to the viewport because visualItemRect() is given in its
    // coordinates.
    tree.scrollToItem(item);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree.visualItemRect(item).center());
}

void ClickListItem(QListWidget& list, const QString& text,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The whole text must match and just one item may have it, so a click on "30" cannot land on a
    // longer number that contains it.
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                      list.visualItemRect(found.front()).center());
}

QString CurrentText(const QListWidget& list)
{
    return list.currentItem() != nullptr ? list.currentItem()->text() : QString();
}

// The measure's value and where it comes from, as the table shows them; empty where it has no
// such row.
QStringList MeasureRow(const TFrmLibrary& library, const QString& name)
{
    // Callers that want the value alone use value(0) on the result, which gives an empty string
    // for an absent row, so the comparison fails with a message instead of reading past the end.
    for (int row = 0; row < library.MeasureTable->rowCount(); ++row)
        if (library.MeasureTable->item(row, 0)->text() == name)
            return {library.MeasureTable->item(row, 1)->text(),
                    library.MeasureTable->item(row, 2)->text()};
    return {};
}

QString DimensionCell(const TFrmLibrary& library, const QString& name)
{
    for (int row = 0; row < library.DimensionTable->rowCount(); ++row)
        if (library.DimensionTable->item(row, 0)->text() == name)
            return library.DimensionTable->item(row, 1)->text();
    return {};
}

void ChooseFormat(TFrmLibrary& library, const QString& word)
{
    // Looked up by the data word behind the entry, not by the text shown. A format not offered for
    // the present part gives -1 and fails here, before the box could be set to no entry at all.
    const int place = library.FormatBox->findData(word);
    QVERIFY2(place >= 0, qPrintable(word));
    library.FormatBox->setCurrentIndex(place);
}

// The manifest.csv rows as fields, the heading row first.
std::vector<std::vector<std::string>> CsvRows(const std::string& path)
{
    // Splits at every comma and knows no quoting, so the columns looked up by the callers must not
    // stand after a field that contains a comma.
    std::vector<std::vector<std::string>> rows;
    std::istringstream text(ReadFileBytes(path));
    std::string line;
    while (std::getline(text, line)) {
        // getline() cuts at the line feed, so a line ending in CR LF still carries its CR, which
        // would otherwise become part of the last field.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> fields;
        std::string field;
        std::istringstream cells(line);
        while (std::getline(cells, field, ','))
            fields.push_back(field);
        // getline() gives no empty field after a final comma: "a,b," yields a and b, and this adds
        // the third, so that the row is as long as its heading.
        if (!line.empty() && line.back() == ',')
            fields.push_back("");
        rows.push_back(fields);
    }
    return rows;
}

std::size_t Column(const std::vector<std::string>& heading, const std::string& name)
{
    // A name not in the heading gives the heading's length. The callers read cells with at(), so
    // in a row of that length an absent column throws instead of yielding a wrong cell.
    const auto found = std::find(heading.begin(), heading.end(), name);
    return std::size_t(found - heading.begin());
}

// A manifest speaks the truth about the folder: every file it says was written is there with
// the digest it gives. Returns the files it says were written.
std::vector<std::string> CheckedManifest(const std::string& folder)
{
    std::vector<std::string> written;
    const std::vector<std::vector<std::string>> rows = CsvRows(folder + "/manifest.csv");
    if (rows.empty()) {
        ADD_FAILURE() << "an empty manifest.csv";
        return written;
    }
    const std::size_t file = Column(rows[0], "file");
    const std::size_t digest = Column(rows[0], "sha256");
    const std::size_t check = Column(rows[0], "check");
    // Starts at 1 to pass over the heading. A manifest with a heading alone gives an empty list,
    // which the full disk test accepts as "no part was written".
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        // Rows with another verdict make no claim that a file exists, so neither file nor digest
        // is looked at.
        if (row.at(check) != "ok")
            continue;
        written.push_back(row.at(file));
        // A wrong digest is recorded and the loop goes on, so one run names each file that
        // differs.
        EXPECT_EQ(Sha256Sum(folder + "/" + row.at(file)), row.at(digest)) << row.at(file);
    }
    return written;
}

std::vector<std::string> FilesEndingIn(const std::string& folder, const std::string& end)
{
    // Keeps the order in which FileNames gives the names; the selection test compares the result
    // with a sorted list as it stands.
    std::vector<std::string> names;
    for (const std::string& name : FileNames(folder))
        if (name.ends_with(end))
            names.push_back(name);
    return names;
}

double ReadVolume(const std::string& path, std::size_t& triangles)
{
    // Gives two results, the volume as the return value and the number of triangles through the
    // reference. A read error is recorded but does not stop the caller, whose own comparisons
    // follow.
    const TReadMesh read = ReadWithAssimp(path);
    EXPECT_EQ(read.Error, "") << path;
    triangles = read.Mesh.Triangles.size();
    return SignedVolume(read.Mesh);
}

} // namespace

void TLibraryTest::initTestCase()
{
    // A failure in initTestCase() keeps QtTest from running the other tests, so a display without
    // OpenGL is reported once, with its cause.
    if (!TPartView::OpenGLAvailable())
        QFAIL("no OpenGL on this display: run under tests/ui/on_display.sh");
    // The window's own log of each part's build and drawing times, for the README's figures.
    QLoggingCategory::setFilterRules(QStringLiteral("torvex.library.info=true"));
}

void TLibraryTest::init()
{
    // Runs before each test and each data row, so a part, format or setting chosen in one does not
    // reach the next. A failed check here makes QtTest pass over the test function.
    forms_ = std::make_unique<TForms>();
    forms_->FrmMain->show();
    QVERIFY(QTest::qWaitForWindowExposed(forms_->FrmMain.get()));
}

void TLibraryTest::cleanup()
{
    // Members go in reverse order of declaration: both windows are gone before the TTempDir they
    // work in.
    forms_.reset();
}

TFrmLibrary& TLibraryTest::OpenedLibrary()
{
    TFrmLibrary& library =
        TFrmLibrary::Open(*forms_->FrmMain, forms_->ProgramDirectory, forms_->SettingsPath);
    // Stands in for the folder dialog, which would wait for a user. It is asked at the time of an
    // export, and "out" need not exist by then: of the tests that use it, only the one for the
    // shown part makes it beforehand.
    library.ChooseFolder = [this](QWidget&, const QString&) {
        return std::optional<QString>(QString::fromStdString(forms_->Dir.File("out")));
    };
    (void)QTest::qWaitFor(
        [&] { return library.Part() != nullptr && library.View && library.View->Uploads() > 0; },
        10000);
    return library;
}

bool TLibraryTest::SearchAndDraw(TFrmLibrary& library, const QString& text)
{
    // Suited to searches that lead to a drawn part. One that finds nothing, or finds a part
    // without a solid, sends no PartShown and would cost the full 10 seconds, so those tests type
    // the text themselves.
    return Draws(library, [&] {
        library.SearchBox->clear();
        QTest::keyClicks(library.SearchBox, text);
        QTest::keyClick(library.SearchBox, Qt::Key_Return);
    });
}

void TLibraryTest::OpensByCtrlLAndFromTheViewAsOneWindow()
{
    TFrmMain& window = *forms_->FrmMain;
    // Shortcuts go to the active window, so being shown is not enough before Ctrl+L is pressed.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
    QList<TFrmLibrary*> libraries;
    // Counts afresh among all top-level windows at each call. A second library window would
    // therefore be noticed even if the first one came to the front as expected.
    const auto findLibraries = [&] {
        libraries.clear();
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* library = qobject_cast<TFrmLibrary*>(widget))
                libraries << library;
        return libraries.size();
    };
    QCOMPARE(findLibraries(), 1);
    TFrmLibrary& library = *libraries.front();
    QCOMPARE(library.windowTitle(), QStringLiteral("Torvex Library"));
    QVERIFY(QTest::qWaitForWindowActive(&library));
    // It opens on the main window's default part, Torvex's M6 bolt at its fifth length.
    QTRY_VERIFY(library.Part() != nullptr);
    QCOMPARE(library.Choice() ? ChoiceName(*library.Choice()) : std::string(), "M6B-12");

    // The 3-D view's File menu has it too, with Ctrl+L: the same window comes to the front.
    window.OpenView();
    // Read after OpenView(), which has to come first for the window to be there.
    TFrmView& view = *window.FrmView;
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QTest::keyClick(&view, Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(library.isActiveWindow());
    QCOMPARE(findLibraries(), 1);
    bool inTheMenu = false;
    for (QAction* menu : view.MenuBar->actions())
        for (QAction* action : menu->menu()->actions())
            inTheMenu |= action->text() == QStringLiteral("&Library...");
    QVERIFY(inTheMenu);

    // Esc closes it; the main window stays.
    QTest::keyClick(&library, Qt::Key_Escape);
    QTRY_VERIFY(!library.isVisible());
    QVERIFY(window.isVisible());
}

void TLibraryTest::FindsAndDrawsAPartByItsDesignation()
{
    TFrmLibrary& library = OpenedLibrary();
    // Kept to prove later that the picture really changed; the tables and the title could be right
    // while the old part is still drawn.
    const QImage before = library.View->grabFramebuffer();
    QVERIFY(SearchAndDraw(library, QStringLiteral("iso 4017 m10x35")));
    // The stem is spelt as file names are, whatever the user typed: small letters and blanks in
    // the search still lead to ISO4017-M10x35.
    QCOMPARE(PartStem(*library.Part()), std::string("ISO4017-M10x35"));
    QCOMPARE(library.Title->text(), QStringLiteral("Hexagon head screw ISO 4017 - M10 x 35"));
    // The tree and the lists show where the part is.
    QVERIFY(library.Tree->currentItem()->text(0).startsWith(QStringLiteral("ISO 4017")));
    QCOMPARE(CurrentText(*library.SizeList), QStringLiteral("M10"));
    QCOMPARE(CurrentText(*library.LengthList), QStringLiteral("35"));
    QVERIFY(!library.SearchNote->isVisible());
    // Its row of ISO 4017 and what the solid measures.
    QCOMPARE(DimensionCell(library, QStringLiteral("s")), QStringLiteral("16"));
    QCOMPARE(DimensionCell(library, QStringLiteral("k")), QStringLiteral("6.4"));
    QCOMPARE(MeasureRow(library, QStringLiteral("Across flats")),
             QStringList({"16 mm", "measured"}));
    QCOMPARE(MeasureRow(library, QStringLiteral("Head height")),
             QStringList({"6.4 mm", "measured"}));
    QCOMPARE(MeasureRow(library, QStringLiteral("Thread length")),
             QStringList({"35 mm", "ISO 4017"}));
    QCOMPARE(MeasureRow(library, QStringLiteral("Pitch")), QStringList({"1.5 mm", "ISO 4017"}));
    // The expected mass is taken from the part's own measures with two decimals, so this checks
    // that the table passes the figure on, not the figure itself.
    const QString mass = QString::fromStdString(
        FixedText(library.Part()->Solid.Measures().Mass, 2, TZeroSign::NegativeValuesOnly) + " g");
    QCOMPARE(MeasureRow(library, QStringLiteral("Mass (steel)")), QStringList({mass, "measured"}));
    QVERIFY(library.SourceText->text().contains(QStringLiteral("omdl")));
    // Drawn: the framebuffer shows another silhouette than the bolt before.
    const QImage after = library.View->grabFramebuffer();
    // Pictures of different sizes would differ in any case, so equal sizes are needed for the next
    // check to mean something.
    QCOMPARE(after.size(), before.size());
    QVERIFY(after != before);

    // The designation in the standard's own words, with a property class.
    QVERIFY(SearchAndDraw(library, QStringLiteral("Hexagon head bolt ISO 4014 - M12 x 80 - 8.8")));
    QCOMPARE(library.Title->text(), QStringLiteral("Hexagon head bolt ISO 4014 - M12 x 80 - 8.8"));
    QCOMPARE(MeasureRow(library, QStringLiteral("Thread length")),
             QStringList({"30 mm", "ISO 4014"})); // 2d + 6
}

void TLibraryTest::FollowsEveryChoiceOfTheTreeAndLists_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("list");  // "tree", "size" or "length"
    QTest::addColumn<QString>("click"); // what is clicked in it
    QTest::addColumn<QString>("name");  // the part shown then
    QTest::addColumn<QString>("measure");
    QTest::addColumn<QString>("value");
    // The M10 and the 35 carry over from the screw to the new standard; the measure chosen is one
    // that belongs to a socket head.
    QTest::newRow("a standard keeps the size and length") << "ISO4017-M10x35"
                                                          << "tree"
                                                          << "ISO 4762"
                                                          << "ISO4762-M10x35"
                                                          << "Socket across flats"
                                                          << "8 mm";
    QTest::newRow("a nut takes no length") << "ISO4017-M10x35"
                                           << "tree"
                                           << "ISO 4032"
                                           << "ISO4032-M10"
                                           << "Height"
                                           << "8.22 mm";
    QTest::newRow("a washer") << "ISO4032-M16"
                              << "tree"
                              << "ISO 7089"
                              << "ISO7089-16"
                              << "Thickness"
                              << "3 mm";
    // Across flats tells the two tables apart: 17 mm here, against 16 mm for the M10 of ISO 4017.
    QTest::newRow("Torvex's table") << "ISO4017-M10x35"
                                    << "tree"
                                    << "Bolt with hexagon head"
                                    << "M10B-35"
                                    << "Across flats"
                                    << "17 mm";
    QTest::newRow("another size") << "ISO4032-M10"
                                  << "size"
                                  << "M24"
                                  << "ISO4032-M24"
                                  << "Across flats"
                                  << "36 mm";
    // M6 has a 35 in this table, so the length chosen under M10 stays.
    QTest::newRow("a size keeps a length it has") << "M10B 35"
                                                  << "size"
                                                  << "M6"
                                                  << "M6B-35"
                                                  << "Across flats"
                                                  << "10 mm";
    // M3 has no 100, so the window has to settle on a length of its own, here 12.
    QTest::newRow("a size without the length") << "ISO4017-M10x100"
                                               << "size"
                                               << "M3"
                                               << "ISO4017-M3x12"
                                               << "Length"
                                               << "12 mm";
    QTest::newRow("another length") << "ISO4017-M10x35"
                                    << "length"
                                    << "80"
                                    << "ISO4017-M10x80"
                                    << "Length"
                                    << "80 mm";
    // The thread length follows from the diameter, 2 x 10 + 6 = 26 mm, while the 100 chosen goes
    // into the shank.
    QTest::newRow("a length of a bolt with shank") << "ISO4014-M10x50"
                                                   << "length"
                                                   << "100"
                                                   << "ISO4014-M10x100"
                                                   << "Thread length"
                                                   << "26 mm";
}

void TLibraryTest::FollowsEveryChoiceOfTheTreeAndLists()
{
    QFETCH(QString, start);
    QFETCH(QString, list);
    QFETCH(QString, click);
    QFETCH(QString, name);
    QFETCH(QString, measure);
    QFETCH(QString, value);
    TFrmLibrary& library = OpenedLibrary();
    QVERIFY(SearchAndDraw(library, start));
    // Taken as a number before the click, since Part() gives the new part afterwards. The check
    // that it differs shows that the solid was replaced and not just its name.
    const double volume = library.Part()->Solid.Measures().Volume;
    QVERIFY(Draws(library, [&] {
        if (list == QLatin1String("tree"))
            ClickTreeItem(*library.Tree, click);
        else
            ClickListItem(list == QLatin1String("size") ? *library.SizeList : *library.LengthList,
                          click);
    }));
    // The part drawn and the choice made are asked separately, as they can differ: a choice
    // without a solid leaves the earlier part in place.
    QCOMPARE(QString::fromStdString(PartStem(*library.Part())), name);
    QCOMPARE(QString::fromStdString(ChoiceName(*library.Choice())), name);
    QCOMPARE(MeasureRow(library, measure).value(0), value);
    QCOMPARE(MeasureRow(library, QStringLiteral("Triangles")).value(0),
             QString::number(library.Part()->Solid.Measures().Triangles));
    QVERIFY(library.Part()->Solid.Measures().Volume != volume);
    // section() with -1 takes the last word of the part's title, for instance "35" from "Hexagon
    // head screw ISO 4017 - M10 x 35". The window's title must contain it.
    QVERIFY(library.Title->text().contains(
        QString::fromStdString(PartTitle(*library.Part())).section(QLatin1Char(' '), -1)));
    // A part without a length has none to choose.
    QCOMPARE(library.LengthList->isEnabled(), library.Choice()->Entry->HasLengths());
    // An empty list as well as a disabled one, so that no length of the part before is left
    // standing beside a nut or a washer.
    QCOMPARE(library.LengthList->count() == 0, !library.Choice()->Entry->HasLengths());

    // The ISO thread is shown and measured too.
    if (library.Choice()->Entry->Standard == nullptr) {
        // Entries without a Standard are those of Torvex's own table; the rows that end on an ISO
        // part skip this block. The plain count is taken before the thread is switched on, because
        // Part() changes with it.
        const std::size_t plain = library.Part()->Solid.Measures().Triangles;
        QVERIFY(Draws(library, [&] { library.ThreadBox->setCurrentIndex(1); }));
        QVERIFY(library.Part()->Thread.has_value());
        // A thread winds round the shank in many small faces, so far more triangles are expected:
        // a plain part of 200 would have to grow beyond 600.
        QVERIFY(library.Part()->Solid.Measures().Triangles > 3 * plain);
    }
}

void TLibraryTest::ASearchThatMatchesNothingListsCloseNames()
{
    TFrmLibrary& library = OpenedLibrary();
    QVERIFY(SearchAndDraw(library, QStringLiteral("M10M")));
    // Made after M10M has been drawn, so that it stays empty unless the failed search shows a
    // part. The check below gives such a part 300 ms to turn up.
    QSignalSpy shown(&library, &TFrmLibrary::PartShown);
    library.SearchBox->clear();
    // Two digits of 4017 are swapped. The window must say that there is no such standard and put
    // the intended part first among the close names.
    QTest::keyClicks(library.SearchBox, QStringLiteral("ISO4071-M10x35"));
    QTest::keyClick(library.SearchBox, Qt::Key_Return);
    QVERIFY(library.SearchNote->isVisible());
    QCOMPARE(library.SearchNote->text(),
             QStringLiteral("There is no ISO 4071 among the standards. Close names:"));
    QVERIFY(library.CloseList->isVisible());
    QCOMPARE(library.CloseList->item(0)->text(), QStringLiteral("ISO4017-M10x35"));
    // The part shown stays.
    QVERIFY(!shown.wait(300));
    QCOMPARE(ChoiceName(*library.Choice()), std::string("M10M"));

    // A close name shows its part at a click.
    QVERIFY(Draws(library, [&] { ClickListItem(*library.CloseList, "ISO4017-M10x35"); }));
    QCOMPARE(PartStem(*library.Part()), std::string("ISO4017-M10x35"));
    QVERIFY(!library.SearchNote->isVisible());
    QVERIFY(!library.CloseList->isVisible());

    // A name of Torvex's table that is not there says what the size has.
    library.SearchBox->clear();
    QTest::keyClicks(library.SearchBox, QStringLiteral("M16S 40"));
    QTest::keyClick(library.SearchBox, Qt::Key_Return);
    QVERIFY(library.SearchNote->text().contains(
        QStringLiteral("Torvex's table has no M16S; its M16 parts are M16B, M16I, M16M, M16W")));
    // The length asked for is kept in the suggestion: M16S with 40 leads to M16B-40.
    QVERIFY(!library.CloseList->findItems(QStringLiteral("M16B-40"), Qt::MatchExactly).empty());
}

void TLibraryTest::APartWithoutASolidShowsItsTableAndSaysWhy()
{
    // A bolt shorter than its tip makes no solid: its table is shown, the drawing stays.
    TFrmLibrary& library = OpenedLibrary();
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M5x20")));
    // The library accepts this designation although no solid can be made from it; value() throws
    // if it should ever stop doing so.
    const TLibraryChoice tooShort = FindInLibrary("M10B 0.5").Choice.value();
    std::string reason;
    // The expected reason comes from the same MakePart call the window's note must agree with, so
    // the test need not repeat its wording. If a part were made after all, the reason would stay
    // empty and the next check fail.
    try {
        MakePart(ChoiceRequest(tooShort, {}));
    } catch (const std::exception& error) {
        reason = error.what();
    }
    QVERIFY(!reason.empty());
    // PartFailed is sent in place of PartShown here. Waiting without looking for an earlier signal
    // relies on the part being made after the key press has returned.
    QSignalSpy failed(&library, &TFrmLibrary::PartFailed);
    library.SearchBox->clear();
    QTest::keyClicks(library.SearchBox, QStringLiteral("M10B 0.5"));
    QTest::keyClick(library.SearchBox, Qt::Key_Return);
    QVERIFY(failed.wait(10000));
    QVERIFY(library.Note->isVisible());
    QCOMPARE(library.Note->text(), QString::fromStdString(reason) +
                                       QStringLiteral(". Shown is the last part, ISO4017-M5x20."));
    // Title and dimensions follow the new choice, while Part() and the drawing stay with the last
    // part that had a solid. The measures are empty because they would belong to the wrong part.
    QCOMPARE(library.Title->text(), QStringLiteral("Bolt with hexagon head M10 x 0.5"));
    QCOMPARE(DimensionCell(library, QStringLiteral("Length")), QStringLiteral("0.5"));
    QCOMPARE(library.MeasureTable->rowCount(), 0);
    QCOMPARE(PartStem(*library.Part()), std::string("ISO4017-M5x20"));
    // The next part that has a solid clears the note.
    QVERIFY(SearchAndDraw(library, QStringLiteral("M8M")));
    QVERIFY(!library.Note->isVisible());
    QVERIFY(library.MeasureTable->rowCount() > 0);
}

void TLibraryTest::ExportsTheShownPartAsTheFormatChosen()
{
    TFrmLibrary& library = OpenedLibrary();
    const std::string out = forms_->Dir.File("out");
    fs::create_directory(out);
    // A standard part takes the solid formats only; Torvex's the scene and RAW as well.
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M10x35")));
    // The formats offered depend on the part, so the box is asked again after each search; -1
    // means that the word is not in it.
    QCOMPARE(library.FormatBox->findData(QStringLiteral("pov")), -1);
    QCOMPARE(library.FormatBox->findData(QStringLiteral("raw")), -1);
    ChooseFormat(library, "stl");
    QTest::mouseClick(library.BtnExportPart, Qt::LeftButton);
    // The shown part is already written when the click returns, so the note can be read at once,
    // unlike with a selection or a whole standard.
    QVERIFY(
        library.ExportNote->text().startsWith(QStringLiteral("Written: ISO4017-M10x35.stl in ")));
    std::size_t triangles = 0;
    const double volume = ReadVolume(out + "/ISO4017-M10x35.stl", triangles);
    QCOMPARE(triangles, library.Part()->Solid.Measures().Triangles);
    // A thousandth of the volume leaves room for rounded coordinates in the file; for 4000 cubic
    // millimetres that is 4. The number of triangles has to match exactly.
    QVERIFY(std::abs(volume - library.Part()->Solid.Measures().Volume) < 1e-3 * volume);

    QVERIFY(SearchAndDraw(library, QStringLiteral("M10B 35")));
    QVERIFY(library.FormatBox->findData(QStringLiteral("pov")) >= 0);
    ChooseFormat(library, "obj");
    QTest::mouseClick(library.BtnExportPart, Qt::LeftButton);
    QVERIFY(library.ExportNote->text().startsWith(QStringLiteral("Written: M10B-35.obj in ")));
    const double objVolume = ReadVolume(out + "/M10B-35.obj", triangles);
    QCOMPARE(triangles, library.Part()->Solid.Measures().Triangles);
    QVERIFY(std::abs(objVolume - library.Part()->Solid.Measures().Volume) < 1e-3 * objVolume);
    // The scene as Start writes it, with its include file.
    ChooseFormat(library, "pov");
    QTest::mouseClick(library.BtnExportPart, Qt::LeftButton);
    // The scene's files carry the table's name without the length, M10B.POV and not M10B-35.
    QVERIFY(library.ExportNote->text().startsWith(QStringLiteral("Written: M10B.POV, M10B.INC")));
    QVERIFY(ReadFileBytes(out + "/M10B.POV").find("M10B") != std::string::npos);

    // A folder that cannot be written says why, and nothing is written.
    library.ChooseFolder = [&](QWidget&, const QString&) {
        // M10B.POV was written just above and is a plain file, so no folder can be made beneath
        // it. The system refuses with "Not a directory" whatever rights the user running the test
        // has.
        return std::optional<QString>(QString::fromStdString(out + "/M10B.POV/inside"));
    };
    ChooseFormat(library, "stl");
    QTest::mouseClick(library.BtnExportPart, Qt::LeftButton);
    QVERIFY(library.ExportNote->text().startsWith(QStringLiteral("Nothing written: ")));
    QVERIFY(library.ExportNote->text().contains(QStringLiteral("Not a directory")));
}

void TLibraryTest::ExportsASelectionWithItsManifest()
{
    TFrmLibrary& library = OpenedLibrary();
    const std::string out = forms_->Dir.File("out");
    // The search leaves M8 and 20 selected. Ctrl then adds M10 beside M8, while the plain click on
    // 30 replaces the 20, which gives 2 sizes x 2 lengths = 4 parts.
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M8x20")));
    // M8 and M10, each at 30 and 35 mm: chosen with Ctrl as a user does.
    ClickListItem(*library.SizeList, "M10", Qt::ControlModifier);
    ClickListItem(*library.LengthList, "30");
    ClickListItem(*library.LengthList, "35", Qt::ControlModifier);
    QCOMPARE(library.SizeList->selectedItems().size(), 2);
    QCOMPARE(library.LengthList->selectedItems().size(), 2);
    ChooseFormat(library, "stl");
    QVERIFY(EndsExport(library,
                       [&] { QTest::mouseClick(library.BtnExportSelection, Qt::LeftButton); }));
    QVERIFY2(library.ExportNote->text().startsWith(QStringLiteral("Written: 4 parts, 4 files")),
             qPrintable(library.ExportNote->text()));
    QVERIFY(!library.Progress->isVisible());
    // In the order of plain string comparison, where M10 comes before M8 because '1' sorts before
    // '8'.
    const std::vector<std::string> expected = {"ISO4017-M10x30.stl", "ISO4017-M10x35.stl",
                                               "ISO4017-M8x30.stl", "ISO4017-M8x35.stl"};
    QCOMPARE(FilesEndingIn(out, ".stl"), expected);
    std::vector<std::string> listed = CheckedManifest(out);
    // The manifest may list the parts in another order than the folder does, so its names are
    // sorted before they are compared.
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, expected);
    QVERIFY(ReadFileBytes(out + "/manifest.json").find("Hexagon head screw ISO 4017 - M8 x 35") !=
            std::string::npos);
    for (const std::string& file : expected) {
        std::size_t triangles = 0;
        QVERIFY(ReadVolume(out + "/" + file, triangles) > 0.0);
        QVERIFY(triangles > 0);
    }
}

void TLibraryTest::ExportsStandAsChosenAsTheCommandLineWritesThem()
{
    // Replaces the forms from init() before the library is opened, so that the settings file holds
    // an entry from the start. The end of the test checks that it survives.
    forms_ = std::make_unique<TForms>(std::string("[Type]\r\nPOV=0\r\n"));
    forms_->FrmMain->show();
    // Kept byte for byte, line ends included, for the comparison after the window has closed.
    const std::string before = ReadFileBytes(forms_->SettingsPath);
    TFrmLibrary& library = OpenedLibrary();
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M10x35")));
    QCOMPARE(library.OrientationBox->currentData().toString(), QStringLiteral("default"));
    // Reached from the keyboard by its label's key.
    library.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&library));
    // Alt+R has to move the focus to the box itself, although R belongs to its label.
    QTest::keyClick(&library, Qt::Key_R, Qt::AltModifier);
    QCOMPARE(library.focusWidget(), library.OrientationBox);
    // The part shown, into a folder of each choice, and torvex-cli's file of the same part.
    const auto exportPart = [&](const char* format, const char* orientation) {
        const std::string folder =
            MadeDirectory(forms_->Dir.File(std::string(format) + "-" + orientation + "/"));
        // The folder is captured by reference and ends with this lambda, so this chooser serves
        // the one click below. A new one must be set before the next export, as is done for the
        // selection.
        library.ChooseFolder = [&](QWidget&, const QString&) {
            return std::optional<QString>(QString::fromStdString(folder));
        };
        ChooseFormat(library, QString::fromLatin1(format));
        library.OrientationBox->setCurrentIndex(
            library.OrientationBox->findData(QString::fromLatin1(orientation)));
        QTest::mouseClick(library.BtnExportPart, Qt::LeftButton);
        return folder;
    };
    struct TCase {
        const char* Format;
        const char* Orientation;
        QStringList Cli;
    };
    // The first case gives torvex-cli no --orient, which checks that "default" in the window means
    // the same as leaving the option out. The other two name the orientation on both sides.
    const std::vector<TCase> cases = {
        {"3mf", "default", {"--format", "3mf", "ISO4017-M10x35"}},
        {"3mf", "as-modelled", {"--format", "3mf", "--orient", "as-modelled", "ISO4017-M10x35"}},
        {"stl", "print", {"--format", "stl", "--orient", "print", "ISO4017-M10x35"}},
    };
    for (const TCase& c : cases) {
        const std::string folder = exportPart(c.Format, c.Orientation);
        QVERIFY(library.OrientationBox->isEnabled());
        const std::string file = std::string("ISO4017-M10x35.") + c.Format;
        // A folder of its own inside the window's one, so that both programs can write the same
        // file name without one replacing the other.
        const std::string cli = MadeDirectory(folder + "cli/");
        const QString failure = RunTorvexCli(cli, c.Cli);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Compared byte for byte, so an equal shape with another order of triangles or another
        // header would fail.
        QVERIFY2(ReadFileBytes(folder + file) == ReadFileBytes(cli + file),
                 qPrintable(c.Cli.join(QLatin1Char(' '))));
    }
    // STEP is written as modelled, the scene and RAW file as Start writes them.
    ChooseFormat(library, "step");
    QVERIFY(!library.OrientationBox->isEnabled());
    // The scene and RAW formats are not offered for a standard part, so a part of Torvex's table
    // is needed to choose them.
    QVERIFY(SearchAndDraw(library, QStringLiteral("M10B 35")));
    ChooseFormat(library, "pov");
    QVERIFY(!library.OrientationBox->isEnabled());
    ChooseFormat(library, "raw");
    QVERIFY(!library.OrientationBox->isEnabled());
    ChooseFormat(library, "obj");
    QVERIFY(library.OrientationBox->isEnabled());

    // A selection through the catalogue stands as chosen, and its manifest says so as
    // torvex-cli's does; the box is greyed while it runs.
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M10x30")));
    const std::string folder = MadeDirectory(forms_->Dir.File("selection/"));
    library.ChooseFolder = [&](QWidget&, const QString&) {
        return std::optional<QString>(QString::fromStdString(folder));
    };
    ChooseFormat(library, "stl");
    // Progress is due at once, without a delay. No orientation is chosen for this export: the box
    // still stands at "print" from the last case.
    library.ExportShowDelayMs = 0;
    bool greyedWhileRunning = false;
    QVERIFY(EndsExport(library, [&] {
        QTest::mouseClick(library.BtnExportSelection, Qt::LeftButton);
        // Read inside the action, right after the click, because the export has ended and the box
        // is back in use by the time EndsExport returns.
        greyedWhileRunning = !library.OrientationBox->isEnabled();
    }));
    QVERIFY(greyedWhileRunning);
    QVERIFY(library.OrientationBox->isEnabled());
    // A selection of a single part is named in the note, where several are given as counts, "4
    // parts, 4 files".
    QVERIFY2(library.ExportNote->text().startsWith(QStringLiteral("Written: ISO4017-M10x30")),
             qPrintable(library.ExportNote->text()));
    QVERIFY(ReadFileBytes(folder + "manifest.json").find("\"orient\": \"print\"") !=
            std::string::npos);
    const std::string cli = MadeDirectory(folder + "cli/");
    const QString failure =
        RunTorvexCli(cli, {"--format", "stl", "--orient", "print", "ISO4017-M10x30"});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(ReadFileBytes(folder + "ISO4017-M10x30.stl") ==
            ReadFileBytes(cli + "ISO4017-M10x30.stl"));

    // The choice is kept beside every entry that was there, and offered after a restart.
    library.close();
    // Read after close(), once the window has finished with the file.
    const std::string after = ReadFileBytes(forms_->SettingsPath);
    // The old content must stand unchanged at the front, so the new entry may only have been added
    // behind it.
    QCOMPARE(after.substr(0, before.size()), before);
    QCOMPARE(platform::TIniFile(forms_->SettingsPath).ReadString("Library", "Orientation", ""),
             std::string("print"));
    // New forms over the saved text stand for a restart. The windows of the old forms go with
    // them, so library must not be used from here on.
    forms_ = std::make_unique<TForms>(after);
    forms_->FrmMain->show();
    TFrmLibrary& again = OpenedLibrary();
    QCOMPARE(again.OrientationBox->currentData().toString(), QStringLiteral("print"));
}

void TLibraryTest::CancelStopsAWholeStandardWithNoManifest()
{
    TFrmLibrary& library = OpenedLibrary();
    const std::string out = forms_->Dir.File("out");
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M10x35")));
    // The number of parts in the whole entry, as names: the progress bar must run up to it and the
    // cancelled export stay below it.
    const std::size_t parts = EntryNames(*library.Choice()->Entry).size();
    QVERIFY(library.BtnExportAll->text().contains(QStringLiteral("ISO 4017")));
    // On one thread and zipped, a whole run takes about a tenth of a second; Cancel pressed at
    // once stops it after the parts under way.
    ChooseFormat(library, "3mf");
    library.ExportJobs = 1;
    library.ExportShowDelayMs = 0;
    QSignalSpy ended(&library, &TFrmLibrary::ExportEnded);
    QTest::mouseClick(library.BtnExportAll, Qt::LeftButton);
    QVERIFY(library.Progress->isVisible());
    // The click must leave the window in its running state by the time it returns: progress and
    // Cancel in view, both export buttons greyed so that no second run can start.
    QCOMPARE(library.Progress->maximum(), int(parts));
    QVERIFY(library.BtnCancel->isVisible());
    QVERIFY(!library.BtnExportAll->isEnabled() && !library.BtnExportSelection->isEnabled());
    QTest::mouseClick(library.BtnCancel, Qt::LeftButton);
    // The run ends some time after the click on Cancel, since parts already begun are finished
    // first.
    QVERIFY(ended.wait(30000));
    QVERIFY(library.LastExport()->Cancelled);
    QVERIFY(!library.LastExport()->Manifest);
    QVERIFY2(library.ExportNote->text().contains(QStringLiteral("was cancelled")),
             qPrintable(library.ExportNote->text()));
    // A manifest in the folder would make a broken-off run look like a whole one, so neither of
    // the two files may be there.
    QVERIFY(!platform::FileExists(out + "/manifest.json"));
    QVERIFY(!platform::FileExists(out + "/manifest.csv"));
    // The export may have been stopped before it made the folder, in which case there is nothing
    // to list.
    const std::vector<std::string> written =
        fs::exists(out) ? FilesEndingIn(out, ".3mf") : std::vector<std::string>{};
    // What lies in the folder must agree with what the export reports, so a half-written file
    // would be noticed as one too many.
    QCOMPARE(written.size(), library.LastExport()->FilesWritten);
    QVERIFY(written.size() < parts);
    qInfo("Cancelled after %zu of %zu parts", written.size(), parts);
    QVERIFY(!library.Progress->isVisible());
    QVERIFY(!library.BtnCancel->isVisible());
    QVERIFY(library.BtnExportAll->isEnabled());
}

// Counts the times the widgets it watches are shown.
class TShowCounter : public QObject {
public:
    int Shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The event arrives even if the widget is hidden again straight away, so a short flicker
        // counts, which a look at isVisible() afterwards would miss.
        if (event->type() == QEvent::Show)
            ++Shown;
        // The base class returns false, which lets the event go on to the widget; the counter
        // watches without changing anything.
        return QObject::eventFilter(watched, event);
    }
};

void TLibraryTest::AnExportShorterThanItsDelayShowsNoProgress()
{
    TFrmLibrary& library = OpenedLibrary();
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO7089-10")));
    ChooseFormat(library, "stl");
    // A delay no run reaches: what the window shows before it is what a short export shows.
    library.ExportShowDelayMs = 600000;
    // The note must still read the same right after the click: before the delay is over, a running
    // export leaves no trace in the window.
    const QString before = library.ExportNote->text();
    TShowCounter shows;
    library.Progress->installEventFilter(&shows);
    library.BtnCancel->installEventFilter(&shows);
    QSignalSpy ended(&library, &TFrmLibrary::ExportEnded);
    QTest::mouseClick(library.BtnExportAll, Qt::LeftButton);
    QCOMPARE(library.ExportNote->text(), before);
    // A second click while it runs starts nothing.
    QTest::mouseClick(library.BtnExportAll, Qt::LeftButton);
    // The 60 seconds allowed here are far below the delay of 600000 ms, ten minutes, so progress
    // cannot become due during the test.
    QVERIFY(!ended.isEmpty() || ended.wait(60000));
    QCOMPARE(shows.Shown, 0);
    QVERIFY2(library.ExportNote->text().startsWith(QStringLiteral("Written: ISO 7089")),
             qPrintable(library.ExportNote->text()));
    // A washer has no length, so the standard makes one file for each size.
    QCOMPARE(CheckedManifest(forms_->Dir.File("out")).size(),
             IsoStandard(TIsoStandardId::Iso7089).Sizes.size());
    // Gives a run started by the second click time to end too; the count of 1 then shows that
    // there was none.
    QTest::qWait(50);
    QCOMPARE(ended.size(), 1);
    QVERIFY(!library.Progress->isVisible());
}

void TLibraryTest::AFullDiskStopsTheExportWithTheReason()
{
    TFrmLibrary& library = OpenedLibrary();
    const std::string out = forms_->Dir.File("out");
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO7089-10")));
    ChooseFormat(library, "stl");
    {
        // Every washer's STL is larger than this.
        TFileSizeLimit diskFull(4000);
        // The limit holds for this block alone, so the export has to end inside it. The files are
        // looked at and the second run made after it is lifted.
        QVERIFY(
            EndsExport(library, [&] { QTest::mouseClick(library.BtnExportAll, Qt::LeftButton); }));
    }
    const QString note = library.ExportNote->text();
    QVERIFY2(note.startsWith(QStringLiteral("The export of ISO 7089 ")), qPrintable(note));
    // This is the system's own text for a write beyond the size limit; the window has to pass it
    // on rather than say just that the export failed.
    QVERIFY2(note.contains(QStringLiteral("File too large")), qPrintable(note));
    // Neither counted nor left behind: the next check makes sure that no cut-off STL file stays in
    // the folder.
    QCOMPARE(library.LastExport()->FilesWritten, std::size_t(0));
    QVERIFY(FilesEndingIn(out, ".stl").empty());
    // No manifest, or one that says no part was written.
    if (platform::FileExists(out + "/manifest.csv"))
        QVERIFY(CheckedManifest(out).empty());
    QVERIFY(library.BtnExportAll->isEnabled());

    // With room again, the same export writes every washer and its manifest.
    QVERIFY(EndsExport(library, [&] { QTest::mouseClick(library.BtnExportAll, Qt::LeftButton); }));
    QVERIFY(library.ExportNote->text().startsWith(QStringLiteral("Written: ISO 7089")));
    QCOMPARE(CheckedManifest(out).size(), IsoStandard(TIsoStandardId::Iso7089).Sizes.size());
}

void TLibraryTest::LogsTheTimeFromAChoiceToTheDrawnPart()
{
    // Logged, not judged: how long a choice takes to reach the screen for the largest plain
    // parts and a threaded one, and a whole standard's export against the catalogue's.
    TFrmLibrary& library = OpenedLibrary();
    for (const char* name : {"ISO4014-M24x240", "ISO4762-M24x200", "ISO4032-M24", "M16I 150",
                             "M10S 150", "ISO7090-24"}) {
        // SearchAndDraw has a spy of its own but keeps it to itself; this second one is there for
        // the time that PartShown carries.
        QSignalSpy shown(&library, &TFrmLibrary::PartShown);
        QVERIFY(SearchAndDraw(library, QString::fromLatin1(name)));
        // The signal's first argument is in nanoseconds, so dividing by a million gives
        // milliseconds: 2500000 becomes 2.5.
        qInfo("%s drawn %.1f ms after the choice", name,
              double(shown.takeFirst().at(0).toLongLong()) / 1e6);
    }
    QVERIFY(SearchAndDraw(library, QStringLiteral("M16B 150")));
    QSignalSpy shown(&library, &TFrmLibrary::PartShown);
    QVERIFY(Draws(library, [&] { library.ThreadBox->setCurrentIndex(1); }));
    QVERIFY(!shown.isEmpty());
    qInfo("M16B 150 with its ISO thread (%zu triangles) drawn %.1f ms after the choice",
          library.Part()->Solid.Measures().Triangles,
          double(shown.takeFirst().at(0).toLongLong()) / 1e6);
    // Back to the plain shape, so that the thread does not carry over to the parts that follow.
    library.ThreadBox->setCurrentIndex(0);

    // ISO 4017 whole, by turns through the window and straight through the catalogue.
    QVERIFY(SearchAndDraw(library, QStringLiteral("ISO4017-M10x35")));
    ChooseFormat(library, "stl");
    std::vector<double> window, onItsThread, catalogue;
    // By turns, each first in every other turn: the run that comes second finds the memory
    // the first has grown.
    for (int turn = 0; turn < 6; ++turn) {
        // Each turn and each way gets a folder of its own, so no run spends time replacing the
        // files of an earlier one.
        const std::string folder = forms_->Dir.File("turn" + std::to_string(turn));
        const auto throughTheWindow = [&] {
            // Captures the turn's folder by reference, which lasts long enough because the export
            // ends within the same turn.
            library.ChooseFolder = [&](QWidget&, const QString&) {
                return std::optional<QString>(QString::fromStdString(folder + "-window"));
            };
            // The window drawn after the last turn first: that drawing is no part of this
            // export.
            QTest::qWait(20);
            QElapsedTimer clock;
            clock.start();
            // A failed check leaves this lambda alone, before a time is added, so a run that did
            // not end puts no false figure into the medians.
            QVERIFY(EndsExport(library,
                               [&] { QTest::mouseClick(library.BtnExportAll, Qt::LeftButton); }));
            window.push_back(double(clock.nsecsElapsed()) / 1e6);
            // The export's own time, without the way from the click to its thread and back to the
            // note; the difference from the figure above is what the window adds.
            onItsThread.push_back(double(library.LastExport()->Nanoseconds) / 1e6);
        };
        const auto straight = [&] {
            // Same format, same parts and same number of threads as in the window, so that the two
            // times differ by the window's share and not by the work done.
            TCatalogueOptions options;
            options.Format = FindOutputFormat("stl");
            options.Parts = WholeEntrySelection(*library.Choice()->Entry);
            options.Jobs = library.ExportJobs;
            QTest::qWait(20);
            QElapsedTimer clock;
            clock.start();
            MakeCatalogue(folder + "-catalogue", options);
            catalogue.push_back(double(clock.nsecsElapsed()) / 1e6);
        };
        if (turn % 2 == 0) {
            throughTheWindow();
            straight();
        } else {
            straight();
            throughTheWindow();
        }
    }
    // The median below reads the middle of each list and so needs the times in order.
    for (std::vector<double>* times : {&window, &onItsThread, &catalogue})
        std::sort(times->begin(), times->end());
    // The mean of the two middle values, for an even number of sorted times: with six turns, those
    // at places 2 and 3. One slow run therefore does not move the figure as it would an average.
    const auto median = [](const std::vector<double>& times) {
        return 0.5 * (times[times.size() / 2 - 1] + times[times.size() / 2]);
    };
    // The ratios set both of the window's times against the catalogue alone: 1.00 would mean that
    // going through the window costs nothing.
    qInfo("ISO 4017 whole (%zu parts, %d threads), medians of %zu: from the click to the note "
          "%.1f ms, on the export's thread %.1f ms, the catalogue alone %.1f ms; ratios %.2f "
          "and %.2f",
          EntryNames(*library.Choice()->Entry).size(), library.ExportJobs, window.size(),
          median(window), median(onItsThread), median(catalogue),
          median(window) / median(catalogue), median(onItsThread) / median(catalogue));
}

QTEST_MAIN(TLibraryTest)
#include "library_test.moc"

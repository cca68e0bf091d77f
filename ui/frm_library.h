// TFrmLibrary: the library window, where every part Torvex makes (its own table and every
// standard) is found in a tree or by its name, shown in 3-D with its table and measures, and
// exported alone, as a selection or as a whole standard.
#pragma once

#include "library/library_tree.h"
#include "library/part_sheet.h"
#include "ui/export_orientation.h"
#include "ui/library_builder.h"
#include "ui/library_export.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TPartView;

class TFrmLibrary : public QWidget {
    Q_OBJECT

public:
    // A build still under way this long after the choice shows the busy mark.
    static constexpr int kBusyDelayMs = 100;
    // The export's progress bar moves at most this often.
    static constexpr int kProgressStepMs = 100;

    // programDirectory holds TEX_.INC, for scene exports; settingsPath is the TORVEX.INI that
    // keeps the export folder, the last part and the window's place.
    TFrmLibrary(std::string programDirectory, std::string settingsPath, QWidget* parent = nullptr);
    ~TFrmLibrary() override;

    // The one library window of the program, made the first time (a window of its own, which
    // goes with the opener's window) and brought to the front.
    static TFrmLibrary& Open(QWidget& opener, const std::string& programDirectory,
                             const std::string& settingsPath);

    // Shows the part the text names, as the search box does; false where it names none.
    bool Search(const QString& text);
    // Shows this part of the tree.
    void Choose(const TLibraryChoice& choice);

    const std::optional<TLibraryChoice>& Choice() const { return choice_; }
    // The part drawn, or nullptr; it may be an earlier choice's while the latest is built or
    // where the latest makes no part.
    const TPart* Part() const { return part_.get(); }
    const TPartSheet& Sheet() const { return sheet_; }
    bool Exporting() const { return export_->Running(); }
    // How the last export of many parts ended.
    const std::optional<TLibraryExportEnd>& LastExport() const { return lastExport_; }

    QLineEdit* SearchBox = nullptr;
    QLabel* SearchNote = nullptr;     // why a search found nothing
    QListWidget* CloseList = nullptr; // the close names then; a click shows one
    QTreeWidget* Tree = nullptr;      // Torvex's table and the standards, by kind
    QListWidget* SizeList = nullptr;
    QListWidget* LengthList = nullptr;
    TPartView* View = nullptr;  // nullptr when there is no OpenGL
    QLabel* NoOpenGL = nullptr; // the words shown instead of the drawing
    QLabel* Busy = nullptr;
    QLabel* Note = nullptr; // why the drawing is not the chosen part
    QLabel* Title = nullptr;
    QTableWidget* DimensionTable = nullptr; // the part's row: heading and value
    QLabel* SourceText = nullptr;
    QTableWidget* MeasureTable = nullptr; // measure, value, where it comes from
    QComboBox* ThreadBox = nullptr;
    QComboBox* FormatBox = nullptr; // the formats the chosen entry's parts take
    // How the exported solids stand; greyed for the formats that take no orientation.
    QComboBox* OrientationBox = nullptr;
    QPushButton* BtnExportPart = nullptr;
    QPushButton* BtnExportSelection = nullptr;
    QPushButton* BtnExportAll = nullptr;
    QProgressBar* Progress = nullptr;
    QPushButton* BtnCancel = nullptr;
    QLabel* ExportNote = nullptr; // what the last export wrote, or why it stopped

    // The folder an export goes into, asked of the user starting from `start`; nothing when
    // the user cancels. Tests put a stand-in here.
    std::function<std::optional<QString>(QWidget& parent, const QString& start)> ChooseFolder;
    // The threads a many-part export makes its parts on.
    int ExportJobs;
    // An export still under way this long after it began shows its progress bar, Cancel and
    // its note, and turns the export controls off: a shorter one changes nothing on screen
    // until its end, so that the window is drawn once for it, not twice (a window with a
    // software-drawn OpenGL view takes milliseconds to draw, and an export of a few hundred
    // files takes about as long). 0: at once.
    int ExportShowDelayMs = kBusyDelayMs;

    void BtnExportPartClick();
    void BtnExportSelectionClick();
    void BtnExportAllClick();
    void BtnCancelClick();

signals:
    // A newly chosen part is drawn (or, without OpenGL, made), this long after the choice.
    void PartShown(qint64 nanoseconds);
    // A chosen part could not be made; the note says why.
    void PartFailed();
    // An export of many parts has ended, however it ended; ExportNote and LastExport tell it.
    void ExportEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    QWidget* CreateFinder();
    QWidget* CreateStage();
    QWidget* CreateSheet();
    QWidget* CreateBar();
    void FillTree();
    void ShowWithoutOpenGL(const QString& why);

    void SearchEntered();
    void TreeChosen(QTreeWidgetItem* item);
    void SizeChosen(int row);
    void LengthChosen(int row);
    void ShowChoice();
    void ShowLists();
    void ShowFormats();
    void ShowSheet();
    void ShowMeasures();
    void RequestPart();
    void PartBuilt(TLibraryBuild built);
    void ShowBusy();
    void PartDrawn();
    void ShowNote(const QString& text);

    TPartRequest RequestOf(const TLibraryChoice& choice) const;
    TThreadOptions Thread() const;
    const TOutputFormat& ChosenFormat() const;
    // The chosen orientation where the chosen format takes one, else unset.
    TOrientationChoice Orientation() const;
    void ShowOrientationState();
    std::optional<std::string> AskFolder();
    void ExportMany(const TCatalogueSelection& selection, const QString& what);
    void ExportProgressed(std::size_t done, std::size_t total);
    void ExportFinished(TLibraryExportEnd end);
    void SetExporting(bool exporting);
    // The export's progress, Cancel and note, once ExportShowDelayMs has passed.
    void ShowExporting();

    std::string programDirectory_;
    std::string settingsPath_;
    std::optional<TLibraryChoice> choice_;
    std::shared_ptr<const TPart> part_;
    TPartSheet sheet_;
    QString exportWhat_; // "ISO 4017", "3 parts": what the export under way writes
    std::string exportFolder_;
    std::optional<TLibraryExportEnd> lastExport_;
    QElapsedTimer sinceChoice_;
    QElapsedTimer sinceProgress_;
    qint64 buildNanoseconds_ = 0;
    bool drawPending_ = false;
    bool sizeClicked_ = false; // the choice being shown comes from the size list
    bool placed_ = false;
    QTimer* busyTimer_ = nullptr;
    QTimer* exportShowTimer_ = nullptr;
    std::unique_ptr<TLibraryBuilder> builder_;
    std::unique_ptr<TLibraryExport> export_;
};

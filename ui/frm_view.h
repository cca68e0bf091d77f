// TFrmView: the 3-D view window, which shows the part chosen in the main window, follows every
// change of it without stopping to build, looks from the standard directions, measures, and
// exports what it shows.
#pragma once

#include "ui/part_builder.h"
#include "ui/view_camera.h"
#include "ui/view_part.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QFileDialog;
class QLabel;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QTimer;
class TPartView;

class TFrmView : public QWidget {
    Q_OBJECT

public:
    // A build still under way this long after it was asked for shows the busy mark.
    static constexpr int kBusyDelayMs = 100;
    // Typing in Segments builds the count once the keys have rested this long (or at Enter, or
    // when the focus leaves the box).
    static constexpr int kSegmentsSettleMs = 500;

    // programDirectory holds TEX_.INC, for scene exports; settingsPath is the TORVEX.INI that
    // keeps the export folder and the view's choices and place.
    TFrmView(std::string programDirectory, std::string settingsPath, QWidget* parent = nullptr);
    ~TFrmView() override;

    // Shows this choice of the main window: as soon as it is built when it makes a part, else
    // the last part stays with a note saying why. Several changes before the next turn of the
    // event loop make one request; a newer request drops an older one not yet shown.
    void ShowChoice(const TViewChoice& choice);

    // The part on show, or nullptr.
    const TViewPart* Part() const { return part_.get(); }
    const TPartBuilder& Builder() const { return *builder_; }

    QMenuBar* MenuBar = nullptr;
    TPartView* View = nullptr;     // nullptr when there is no OpenGL
    QLabel* NoOpenGL = nullptr;    // the words shown instead of the drawing
    QLabel* Info = nullptr;        // name, length, thread, triangles, volume, mass
    QLabel* Note = nullptr;        // why the part on show is not the chosen one; what Export wrote
    QLabel* Busy = nullptr;        // shown while a build takes longer than kBusyDelayMs
    QLabel* MeasureText = nullptr; // the measure's points and distance
    QComboBox* ThreadBox = nullptr;
    QComboBox* ClassBox = nullptr;
    QSpinBox* SegmentsBox = nullptr;
    QPushButton* BtnExport = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    // Below the save dialog's file type: how a mesh file's solid stands, greyed for the types
    // that take no orientation (the one the typed name or the chosen type writes).
    QComboBox* OrientationBox = nullptr;

    // Every action is in the menus with its shortcut. In the order of TViewDirection:
    std::array<QAction*, 7> LookActions{};
    QAction* FitAction = nullptr;
    QAction* StartViewAction = nullptr;
    QAction* OrthographicAction = nullptr;
    QAction* MeasureAction = nullptr;
    QAction* ExportAction = nullptr;
    QAction* CopyImageAction = nullptr;
    QAction* CloseAction = nullptr;

    // The file the user confirmed in SaveDialog1 and the index of the chosen file type in
    // kExportTypes, or nothing when the user cancels. Tests put a stand-in here.
    struct TSaveChoice {
        QString Path;
        int TypeIndex = 0;
    };
    std::function<std::optional<TSaveChoice>(QFileDialog& dialog)> RunSaveDialog;

    void BtnExportClick();
    // The drawing as it is on the screen, onto the clipboard.
    void CopyImage();

signals:
    // A newly chosen part is drawn (or, without OpenGL, shown), this long after the change.
    void PartShown(qint64 nanoseconds);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateSaveDialog();
    void ShowExportOrientation();
    void CreateMenus();
    QWidget* CreateStage();
    QWidget* CreateBar();
    void RestoreChoices();
    void KeepChoices();
    void ShowWithoutOpenGL(const QString& why);
    void ScheduleUpdate();
    void UpdatePart();
    void PartBuilt(TBuiltPart built);
    void ShowBusy();
    void ShowInfo();
    void ShowNote(const QString& text);
    void ShowMeasure();
    void ShowClasses();
    void ClassChosen();
    void PartDrawn();
    void SegmentsTyped();
    TViewDetail Detail() const;
    void Export(const TSaveChoice& choice);

    std::string programDirectory_;
    std::string settingsPath_;
    TViewChoice choice_;
    std::shared_ptr<const TViewPart> part_;
    // The choice and detail last asked for, so that an unchanged one is not built again.
    std::optional<std::pair<TViewChoice, TViewDetail>> tried_;
    bool updatePending_ = false;
    QElapsedTimer sinceChange_;
    bool drawPending_ = false;
    qint64 buildNanoseconds_ = 0;
    // The tolerance classes chosen for bolts and for nuts; the box lists the shown kind's.
    std::string boltClass_;
    std::string nutClass_;
    bool placed_ = false;
    QTimer* busyTimer_ = nullptr;
    QTimer* segmentsSettle_ = nullptr;
    std::unique_ptr<TPartBuilder> builder_;
};

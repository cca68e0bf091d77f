// TFrmView: the 3-D view window, which shows the part chosen in the main window, follows every
// change of it, and exports it.
#pragma once

#include "ui/view_part.h"

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QSpinBox;
class TPartView;

class TFrmView : public QWidget {
    Q_OBJECT

public:
    // programDirectory holds TEX_.INC, for scene exports; settingsPath is the TORVEX.INI that
    // keeps the export folder.
    TFrmView(std::string programDirectory, std::string settingsPath, QWidget* parent = nullptr);
    ~TFrmView() override;

    // Shows this choice of the main window: at once when it makes a part, else the last part
    // stays with a note saying why. Several changes before the next frame make one part.
    void ShowChoice(const TViewChoice& choice);

    // The part on show, if any.
    const std::optional<TViewPart>& Part() const { return part_; }

    TPartView* View = nullptr;  // nullptr when there is no OpenGL
    QLabel* NoOpenGL = nullptr; // the words shown instead of the drawing
    QLabel* Info = nullptr;     // name, length, triangles, volume, mass
    QLabel* Note = nullptr;     // why the part on show is not the chosen one; what Export wrote
    QComboBox* ThreadBox = nullptr;
    QSpinBox* SegmentsBox = nullptr;
    QPushButton* BtnExport = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

    // The file the user confirmed in SaveDialog1 and the index of the chosen file type in
    // kExportTypes, or nothing when the user cancels. Tests put a stand-in here.
    struct TSaveChoice {
        QString Path;
        int TypeIndex = 0;
    };
    std::function<std::optional<TSaveChoice>(QFileDialog& dialog)> RunSaveDialog;

    void BtnExportClick();

signals:
    // A newly chosen part is drawn (or, without OpenGL, shown), this long after the change.
    void PartShown(qint64 nanoseconds);

private:
    void CreateControls();
    QWidget* CreateStage();
    QWidget* CreateBar();
    void ShowWithoutOpenGL(const QString& why);
    void ScheduleUpdate();
    void UpdatePart();
    void ShowInfo();
    void ShowNote(const QString& text);
    void PartDrawn();
    TViewDetail Detail() const;
    void Export(const TSaveChoice& choice);

    std::string programDirectory_;
    std::string settingsPath_;
    TViewChoice choice_;
    std::optional<TViewPart> part_;
    // The choice and detail last tried, so that an unchanged one is not built again.
    std::optional<std::pair<TViewChoice, TViewDetail>> tried_;
    bool updatePending_ = false;
    QElapsedTimer sinceChange_;
    bool drawPending_ = false;
};

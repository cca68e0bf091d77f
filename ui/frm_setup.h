// TFrmSetup: the setup dialog for the output kind, the mesh target and the converter folders.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

class TFrmSetup : public QDialog {
    Q_OBJECT

public:
    static constexpr int kClientWidth = 397;
    static constexpr int kClientHeight = 255;

    // Reads settingsPath (TORVEX.INI) into the controls, once.
    explicit TFrmSetup(std::string settingsPath, QWidget* parent = nullptr);
    ~TFrmSetup() override;

    TRadioGroup* RadioGroup3 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;

    // Runs OpenDialog1 and gives the confirmed file's full name, or nothing when the user
    // cancels. Tests put a stand-in here.
    std::function<std::optional<QString>(QFileDialog& dialog)> RunOpenDialog;

    void RadioGroup3Click();
    void Edit1DblClick();
    void Edit2DblClick();
    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void SetTabOrder();
    void FormCreate();
    void PickDirectory(QLineEdit& field, const QString& title);
    void WriteSettings();

    std::string settingsPath_;
};

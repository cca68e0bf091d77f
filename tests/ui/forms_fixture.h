// Test helpers for the windows: the forms over a temporary folder, item clicks, error capture,
// torvex-cli run beside them.
#pragma once

#include "support/temp_dir.h"
#include "ui/error_display.h"
#include "ui/frm_main.h"
#include "ui/frm_setup.h"
#include "ui/radio_group.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;

// A main window and setup dialog whose program folder (with TEX_.INC) and TORVEX.INI lie in
// a fresh temporary folder; the settings file is written first when a text is given.
struct TForms {
    explicit TForms(const std::optional<std::string>& settingsText = std::nullopt);

    TTempDir Dir;
    std::string ProgramDirectory;
    std::string SettingsPath;
    std::unique_ptr<TFrmMain> FrmMain;
    std::unique_ptr<TFrmSetup> FrmSetup;
};

// A left click on the item's round indicator, where a user clicks.
void ClickItem(TRadioGroup& group, int index);

QStringList ItemTexts(const TRadioGroup& group);
QStringList ComboItems(const QComboBox& box);

// Runs torvex-cli as a process of its own, writing into the folder (its working folder as
// well); empty when it succeeds, else what it said or why it did not run.
QString RunTorvexCli(const std::string& folder, const QStringList& arguments);

// Collects the error texts the windows show while it lives, instead of blocking on boxes.
class TErrorCapture {
public:
    TErrorCapture();
    ~TErrorCapture();
    TErrorCapture(const TErrorCapture&) = delete;
    TErrorCapture& operator=(const TErrorCapture&) = delete;

    QStringList Texts;
    // Run at the moment each error is shown, to see the window as the user sees it then.
    std::function<void()> OnShow;

private:
    ui::TErrorDisplay previous_;
};

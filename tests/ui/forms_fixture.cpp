// The window test helpers: temporary forms, item clicks, error capture and torvex-cli runs.
#include "forms_fixture.h"

#include "ui/error_display.h"

#include <QComboBox>
#include <QProcess>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>

// Builds the windows under test over a temporary folder and works them as a user would. The TForms
// constructor makes the program folder before copying into it and writes the settings text before
// either window is built, as both get the settings path in their constructors; the dialog is
// attached last, once both exist. TErrorCapture swaps the error display for its own while it
// lives.
TForms::TForms(const std::optional<std::string>& settingsText)
    : ProgramDirectory(Dir.File("program/")), SettingsPath(Dir.File("TORVEX.INI"))
{
    std::filesystem::create_directory(ProgramDirectory);
    std::filesystem::copy_file(SourceDir() + "data/TEX_.INC", ProgramDirectory + "TEX_.INC");
    if (settingsText)
        WriteFileText(SettingsPath, *settingsText);
    FrmMain = std::make_unique<TFrmMain>(ProgramDirectory, SettingsPath);
    FrmSetup = std::make_unique<TFrmSetup>(SettingsPath);
    FrmMain->AttachSetup(*FrmSetup);
}

QString RunTorvexCli(const std::string& folder, const QStringList& arguments)
{
    QProcess cli;
    cli.setWorkingDirectory(QString::fromStdString(folder));
    cli.start(QStringLiteral(TORVEX_CLI), arguments + QStringList{QStringLiteral("--output-dir"),
                                                                  QString::fromStdString(folder)});
    // A program that could not be started ends up here as well as one still running after 60
    // seconds; errorString() tells which.
    if (!cli.waitForFinished(60000))
        return QStringLiteral("torvex-cli did not finish: ") + cli.errorString();
    if (cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
        return QStringLiteral("torvex-cli %1 failed: %2")
            .arg(arguments.join(QLatin1Char(' ')),
                 QString::fromLocal8Bit(cli.readAllStandardError()));
    return {};
}

void ClickItem(TRadioGroup& group, int index)
{
    QRadioButton* button = group.Button(index);
    QStyleOptionButton option;
    // The style says where it draws the indicator, so the click lands on it in whatever style is
    // in use.
    option.initFrom(button);
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

QStringList ItemTexts(const TRadioGroup& group)
{
    QStringList texts;
    for (int i = 0; i < group.ItemCount(); ++i)
        texts.append(group.ItemText(i));
    return texts;
}

QStringList ComboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

TErrorCapture::TErrorCapture()
    : previous_(ui::SetErrorDisplay([this](const QString& text) {
          Texts.append(text);
          if (OnShow)
              OnShow();
      }))
{
}

TErrorCapture::~TErrorCapture()
{
    // Captures may nest if they end in reverse order, since each puts back the display it found.
    ui::SetErrorDisplay(std::move(previous_));
}

// The window test helpers: temporary forms, item clicks and error capture.
#include "forms_fixture.h"

#include "ui/error_display.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <filesystem>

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

void ClickItem(TRadioGroup& group, int index)
{
    QRadioButton* button = group.Button(index);
    QStyleOptionButton option;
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
    ui::SetErrorDisplay(std::move(previous_));
}

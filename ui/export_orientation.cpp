// The orientation box of the exports: its items from the table of orientations, the rule of the
// formats it applies to (torvex-cli's --orient rule), and the word TORVEX.INI keeps.
#include "ui/export_orientation.h"

#include "run/stored_settings.h"

#include <QComboBox>
#include <QStringList>

namespace {

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// "As the format has it: print for 3MF, as-modelled for the others", from the formats' rows.
QString FormatOrientationText()
{
    QStringList own;
    for (const TOutputFormat* format : OutputFormats())
        if (format->Write != nullptr && format->Orientation != TOrientation::AsModelled)
            own << QStringLiteral("%1 for %2")
                       .arg(Text(OrientationWord(format->Orientation)),
                            Text(format->Word).toUpper());
    own << QStringLiteral("%1 for the others").arg(Text(OrientationWord(TOrientation::AsModelled)));
    return QStringLiteral("As the format has it: ") + own.join(QStringLiteral(", "));
}

} // namespace

bool TakesOrientation(const TOutputFormat& format)
{
    // torvex-cli refuses --orient print for STEP and --orient at all for the scene and RAW.
    return format.Write != nullptr && format.Word != "step";
}

TOrientationChoice OrientationFor(const TOutputFormat& format, TOrientationChoice choice)
{
    return TakesOrientation(format) ? choice : std::nullopt;
}

void FillOrientationBox(QComboBox& box)
{
    box.clear();
    box.addItem(FormatOrientationText(), Text(kFormatOrientationWord));
    for (const TOrientationInfo& info : Orientations())
        box.addItem(QStringLiteral("%1: %2").arg(Text(info.Word), Text(info.Words)),
                    Text(info.Word));
}

TOrientationChoice ChosenOrientation(const QComboBox& box)
{
    const TOrientationInfo* info = FindOrientation(box.currentData().toString().toStdString());
    return info != nullptr ? TOrientationChoice(info->Orientation) : std::nullopt;
}

void ShowOrientation(QComboBox& box, TOrientationChoice choice)
{
    const int place =
        box.findData(Text(choice ? OrientationWord(*choice) : kFormatOrientationWord));
    Q_ASSERT(place >= 0);
    box.setCurrentIndex(place);
}

void EnableOrientationFor(QComboBox& box, const TOutputFormat& format)
{
    box.setEnabled(TakesOrientation(format));
    if (TakesOrientation(format))
        box.setToolTip(QStringLiteral("How the solid stands in its file, as torvex-cli's --orient "
                                      "has it"));
    else if (format.Write != nullptr)
        box.setToolTip(
            QStringLiteral("%1 is written as modelled, for CAD").arg(Text(format.Word).toUpper()));
    else
        box.setToolTip(QStringLiteral("The scene and RAW file stand as Start writes them"));
}

TOrientationChoice StoredOrientation(const platform::TIniReader& ini, const settings::TEntry& entry)
{
    const TOrientationInfo* info = FindOrientation(settings::ReadEntry(ini, entry));
    return info != nullptr ? TOrientationChoice(info->Orientation) : std::nullopt;
}

std::string OrientationSettingText(TOrientationChoice choice)
{
    return std::string(choice ? OrientationWord(*choice) : kFormatOrientationWord);
}

// The orientation the windows' exports write their solids in: the format's own or one that
// torvex-cli's --orient names, the box that offers it, the formats it applies to, and its entry
// in TORVEX.INI.
#pragma once

#include "formats/output_format.h"
#include "platform/settings_file.h"
#include "run/settings_entries.h"

#include <optional>
#include <string>
#include <string_view>

class QComboBox;

// Unset: as the format has it (print for 3MF, as-modelled for the others), as torvex-cli writes
// it without --orient.
using TOrientationChoice = std::optional<TOrientation>;

// What TORVEX.INI keeps for the unset choice; the others keep their --orient word.
inline constexpr std::string_view kFormatOrientationWord = "default";

// The formats whose solid can stand either way, as torvex-cli takes --orient: the mesh formats.
// Not the scene or RAW file, which Start writes as it always has, nor STEP, which is written as
// modelled, for CAD.
bool TakesOrientation(const TOutputFormat& format);

// The context's orientation for the format: the choice where the format takes one, else unset.
TOrientationChoice OrientationFor(const TOutputFormat& format, TOrientationChoice choice);

// Fills the box with the format's own orientation first, then every orientation of the table
// in its order, each with its --orient word and what it means.
void FillOrientationBox(QComboBox& box);
TOrientationChoice ChosenOrientation(const QComboBox& box);
void ShowOrientation(QComboBox& box, TOrientationChoice choice);
// Greys the box for a format that takes no orientation, saying why in its tip.
void EnableOrientationFor(QComboBox& box, const TOutputFormat& format);

// The stored choice; a word that names none (or no entry) is the format's own.
TOrientationChoice StoredOrientation(const platform::TIniReader& ini,
                                     const settings::TEntry& entry);
std::string OrientationSettingText(TOrientationChoice choice);

namespace settings {

// The orientation each window's exports were last asked for.
inline constexpr TEntry ViewOrientation{"View", "Orientation", kFormatOrientationWord};
inline constexpr TEntry LibraryOrientation{"Library", "Orientation", kFormatOrientationWord};

} // namespace settings

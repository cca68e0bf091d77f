// The entries of TORVEX.INI read and written as the setup dialog and the command line use them.
#pragma once

#include "platform/settings_file.h"
#include "run/output_kind.h"
#include "run/settings_entries.h"

#include <string>

namespace settings {

std::string ReadEntry(const platform::TIniReader& ini, const TEntry& entry);
void WriteEntry(platform::TIniFile& ini, const TEntry& entry, const std::string& value);

TOutputKind StoredOutputKind(const platform::TIniReader& ini);

// Translate, RAWto: the index of its code in kTranslateTargets; an unknown text, or none, gives
// 0 (Lightwave). Codes are compared exactly: "lwo" is unknown.
int StoredTranslateChoice(const platform::TIniReader& ini);
// The code stored for a translate choice 0 to 3.
std::string TranslateChoiceText(int translateChoice);

} // namespace settings

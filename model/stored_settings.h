// The entries of TORVEX.INI read and written as the setup dialog and the command line use them.
#pragma once

#include "model/settings_entries.h"
#include "platform/settings_file.h"

#include <string>

namespace settings {

std::string ReadEntry(const platform::TIniFile& ini, const TEntry& entry);
void WriteEntry(platform::TIniFile& ini, const TEntry& entry, const std::string& value);

// Type, POV: exactly "0" chooses mesh output (1); any other text, or none, scene output (0).
int StoredOutputKind(const platform::TIniFile& ini);
// The text Type, POV stores for an output kind: "0" for mesh output, "1" for scene output.
std::string OutputKindText(int outputKind);

// Translate, RAWto: the index of its code in kTranslateCodes; an unknown text, or none, gives
// 0 (Lightwave). Codes are compared exactly: "lwo" is unknown.
int StoredTranslateChoice(const platform::TIniFile& ini);
// The code stored for a translate choice 0 to 3.
std::string TranslateChoiceText(int translateChoice);

} // namespace settings

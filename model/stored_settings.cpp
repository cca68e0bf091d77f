// Reading and writing the settings entries with their defaults and stored codes.
#include "model/stored_settings.h"

#include <algorithm>

namespace settings {

std::string ReadEntry(const platform::TIniFile& ini, const TEntry& entry)
{
    return ini.ReadString(std::string(entry.Section), std::string(entry.Key),
                          std::string(entry.Default));
}

void WriteEntry(platform::TIniFile& ini, const TEntry& entry, const std::string& value)
{
    ini.WriteString(std::string(entry.Section), std::string(entry.Key), value);
}

int StoredOutputKind(const platform::TIniFile& ini)
{
    return ReadEntry(ini, OutputType) == "0" ? 1 : 0;
}

std::string OutputKindText(int outputKind)
{
    return outputKind == 1 ? "0" : "1";
}

int StoredTranslateChoice(const platform::TIniFile& ini)
{
    const std::string code = ReadEntry(ini, TranslateTarget);
    const auto found = std::find(kTranslateCodes.begin(), kTranslateCodes.end(), code);
    return found == kTranslateCodes.end() ? 0 : static_cast<int>(found - kTranslateCodes.begin());
}

std::string TranslateChoiceText(int translateChoice)
{
    return std::string(kTranslateCodes.at(static_cast<std::size_t>(translateChoice)));
}

} // namespace settings

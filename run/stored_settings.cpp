// Reading and writing the settings entries with their defaults and stored codes.
#include "run/stored_settings.h"

namespace settings {

std::string ReadEntry(const platform::TIniReader& ini, const TEntry& entry)
{
    return ini.ReadString(std::string(entry.Section), std::string(entry.Key),
                          std::string(entry.Default));
}

void WriteEntry(platform::TIniFile& ini, const TEntry& entry, const std::string& value)
{
    ini.WriteString(std::string(entry.Section), std::string(entry.Key), value);
}

TOutputKind StoredOutputKind(const platform::TIniReader& ini)
{
    return OutputKindFromStored(ReadEntry(ini, OutputType));
}

int StoredTranslateChoice(const platform::TIniReader& ini)
{
    const std::string code = ReadEntry(ini, TranslateTarget);
    for (std::size_t i = 0; i < kTranslateTargets.size(); ++i)
        if (kTranslateTargets[i].Stored == code)
            return static_cast<int>(i);
    return 0;
}

std::string TranslateChoiceText(int translateChoice)
{
    return std::string(kTranslateTargets.at(static_cast<std::size_t>(translateChoice)).Stored);
}

} // namespace settings

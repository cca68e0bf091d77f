// MakeRunRequest: a fastener name split into size and type, defaults from TORVEX.INI.
#include "cli/run_request.h"

#include "model/bolt_obj.h"
#include "model/settings_entries.h"
#include "platform/settings_file.h"

#include <string_view>

namespace {

constexpr std::string_view kTypeLetters = "BIMWS";

std::string Read(const platform::TIniFile& settings, const settings::TEntry& entry)
{
    return settings.ReadString(std::string(entry.Section), std::string(entry.Key),
                               std::string(entry.Default));
}

// As the setup dialog reads Type, POV: exactly "0" chooses the mesh.
int StoredOutputKind(const platform::TIniFile& settings)
{
    return Read(settings, settings::OutputType) == "0" ? 1 : 0;
}

// As the setup dialog reads Translate, RAWto: an unknown text chooses Lightwave.
int StoredTranslateChoice(const platform::TIniFile& settings)
{
    std::string code = Read(settings, settings::TranslateTarget);
    for (std::size_t i = 0; i < settings::kTranslateCodes.size(); ++i)
        if (code == settings::kTranslateCodes[i])
            return static_cast<int>(i);
    return 0;
}

std::string DefaultLength(const std::string& sizeText)
{
    TStringList lengths;
    TBoltObj::FillLengths(lengths, std::stoi(sizeText.substr(1)));
    return lengths[4];
}

} // namespace

TRunRequest MakeRunRequest(const TCliOptions& options, const std::string& settingsPath,
                           const std::string& programDirectory)
{
    platform::TIniFile settings(settingsPath);
    TRunRequest request;
    request.SizeText = options.Name.substr(0, options.Name.size() - 1);
    request.TypeIndex = static_cast<int>(kTypeLetters.find(options.Name.back()));
    request.LengthText = options.Length ? *options.Length : DefaultLength(request.SizeText);
    request.OutputKind = options.OutputKind ? *options.OutputKind : StoredOutputKind(settings);
    request.TranslateChoice =
        options.TranslateChoice ? *options.TranslateChoice : StoredTranslateChoice(settings);
    request.ProgramDirectory = programDirectory;
    request.SettingsPath = settingsPath;
    return request;
}

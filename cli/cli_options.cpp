// ParseArguments: torvex-cli's options and words, checked against the dimension table.
#include "cli/cli_options.h"

#include "model/dimension_table.h"

#include <array>
#include <string_view>

namespace {

struct TTranslateName {
    std::string_view Name;
    int Choice;
};

constexpr std::array<TTranslateName, 4> kTranslateNames = {
    {{"lightwave", 0}, {"3dstudio", 1}, {"udo", 2}, {"none", 3}}};

int TranslateChoice(std::string_view name)
{
    for (const auto& entry : kTranslateNames)
        if (entry.Name == name)
            return entry.Choice;
    throw EUsageError("--translate takes lightwave, 3dstudio, udo or none, not '" +
                      std::string(name) + "'");
}

std::string ValidNames()
{
    std::string names;
    for (const auto& record : DimensionTable) {
        names += names.empty() ? "" : " ";
        names += record.NameView();
    }
    return names;
}

void SetOutputKind(TCliOptions& options, int kind)
{
    if (options.OutputKind && *options.OutputKind != kind)
        throw EUsageError("--raw and --pov exclude each other");
    options.OutputKind = kind;
}

void TakeWords(TCliOptions& options, const std::vector<std::string>& words)
{
    if (words.empty())
        throw EUsageError("a fastener name is missing");
    if (words.size() > 2)
        throw EUsageError("too many arguments: '" + words[2] + "'");
    if (FindFastener(words[0]) == nullptr)
        throw EUsageError("unknown fastener name '" + words[0] +
                          "'; the names are: " + ValidNames());
    options.Name = words[0];
    if (words.size() == 2)
        options.Length = words[1];
}

} // namespace

TCliOptions ParseArguments(const std::vector<std::string>& arguments)
{
    TCliOptions options;
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.rfind("--", 0) != 0) {
            words.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            options.Action = TCliAction::Help;
            return options;
        } else if (argument == "--version") {
            options.Action = TCliAction::Version;
            return options;
        } else if (argument == "--list") {
            options.Action = TCliAction::List;
            return options;
        } else if (argument == "--raw") {
            SetOutputKind(options, 1);
        } else if (argument == "--pov") {
            SetOutputKind(options, 0);
        } else if (argument == "--report") {
            options.Report = true;
        } else if (argument.rfind("--translate=", 0) == 0) {
            options.TranslateChoice = TranslateChoice(argument.substr(12));
        } else if (argument == "--translate") {
            if (++i == arguments.size())
                throw EUsageError("--translate needs lightwave, 3dstudio, udo or none");
            options.TranslateChoice = TranslateChoice(arguments[i]);
        } else {
            throw EUsageError("unknown option '" + argument + "'");
        }
    }
    TakeWords(options, words);
    return options;
}

std::string UsageText(const std::string& settingsPath)
{
    return "Usage: torvex-cli [--raw | --pov] [--translate lightwave|3dstudio|udo|none] "
           "[--report] NAME [LENGTH]\n"
           "       torvex-cli --list | --help | --version\n"
           "\n"
           "Writes the fastener NAME into the current directory, as a POV-Ray scene (NAME.POV\n"
           "and NAME.INC) or as a RAW triangle mesh (NAME.RAW), prints \"Created: \" and the\n"
           "file name, and starts the converter set up for it, as Torvex's Start button does.\n"
           "\n"
           "  NAME           size and type letter, e.g. M10B: B bolt with hexagon head,\n"
           "                 I bolt with hexagon socket, M nut, W washer, S slotted bolt\n"
           "                 (--list shows them all)\n"
           "  LENGTH         shaft length in millimetres, written with the locale's decimal\n"
           "                 separator; default the size's fifth standard length\n"
           "                 (M6 12, M8 20, M10 20, M12 25, M16 30)\n"
           "  --pov, --raw   write a scene or a mesh (default: as the settings say)\n"
           "  --translate T  the mesh converter's target (default: as the settings say)\n"
           "  --report       also print the scene text or the mesh report\n"
           "  --list         print the dimension table\n"
           "  --help         print this text\n"
           "  --version      print the version\n"
           "\n"
           "Exit status: 0 done, 1 the run failed, 2 the arguments are wrong.\n"
           "Settings: " +
           settingsPath + "\n";
}

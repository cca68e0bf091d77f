// ParseArguments: torvex-cli's options and words, checked against the dimension table.
#include "cli/cli_options.h"

#include "model/dimension_table.h"
#include "run/output_kind.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

std::string TranslateWords()
{
    std::string words;
    for (std::size_t i = 0; i < kTranslateTargets.size(); ++i) {
        if (i > 0)
            words += i + 1 == kTranslateTargets.size() ? " or " : ", ";
        words += kTranslateTargets[i].CliWord;
    }
    return words;
}

int TranslateChoice(std::string_view name)
{
    for (std::size_t i = 0; i < kTranslateTargets.size(); ++i)
        if (kTranslateTargets[i].CliWord == name)
            return static_cast<int>(i);
    throw EUsageError("--translate takes " + TranslateWords() + ", not '" + std::string(name) +
                      "'");
}

// The value of an option given as "--name VALUE" or "--name=VALUE", or nullopt when the
// argument is not this option; i moves past a separate value.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i,
                                       std::string_view name, std::string_view needs)
{
    const std::string& argument = arguments[i];
    if (argument.size() > name.size() && argument.starts_with(name) && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    if (argument != name)
        return std::nullopt;
    if (++i == arguments.size())
        throw EUsageError(std::string(name) + " needs " + std::string(needs));
    return arguments[i];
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

void SetOutputKind(TCliOptions& options, TOutputKind kind)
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
            SetOutputKind(options, TOutputKind::Mesh);
        } else if (argument == "--pov") {
            SetOutputKind(options, TOutputKind::Scene);
        } else if (argument == "--report") {
            options.Report = true;
        } else if (auto target = OptionValue(arguments, i, "--translate", TranslateWords())) {
            options.TranslateChoice = TranslateChoice(*target);
        } else if (auto directory = OptionValue(arguments, i, "--output-dir", "a directory")) {
            if (directory->empty())
                throw EUsageError("--output-dir needs a directory");
            options.OutputDirectory = *directory;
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
           "[--report]\n"
           "                  [--output-dir DIR] NAME [LENGTH]\n"
           "       torvex-cli --list | --help | --version\n"
           "\n"
           "Writes the fastener NAME into the current directory (or DIR), as a POV-Ray scene "
           "(NAME.POV\n"
           "and NAME.INC) or as a RAW triangle mesh (NAME.RAW), prints \"Created: \" and the\n"
           "file name, and starts the converter set up for it, as Torvex's Start button does.\n"
           "\n"
           "  NAME           size and type letter, e.g. M10B: B bolt with hexagon head,\n"
           "                 I bolt with hexagon socket, M nut, W washer, S slotted bolt\n"
           "                 (--list shows them all)\n"
           "  LENGTH         shaft length in millimetres, with \".\" or the locale's decimal\n"
           "                 separator; default the size's fifth standard length\n"
           "                 (M6 12, M8 20, M10 20, M12 25, M16 30)\n"
           "  --pov, --raw   write a scene or a mesh (default: as the settings say)\n"
           "  --translate T  the mesh converter's target (default: as the settings say)\n"
           "  --report       also print the scene text or the mesh report\n"
           "  --output-dir DIR  write the files into DIR, which must exist\n"
           "  --list         print the dimension table\n"
           "  --help         print this text\n"
           "  --version      print the version\n"
           "\n"
           "Exit status: 0 done, 1 the run failed, 2 the arguments are wrong.\n"
           "Settings: " +
           settingsPath + "\n";
}

// RunCatalogueCommand: the options turned into a catalogue run, its progress on a terminal,
// its failures by name and its summary.
#include "cli/catalogue_command.h"

#include "base/fixed_decimal.h"
#include "catalogue/catalogue.h"
#include "cli/failure_text.h"
#include "platform/escaped_text.h"
#include "platform/terminal.h"
#include "run/output_kind.h"
#include "run/template_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>
#include <unistd.h>

namespace {

const TOutputFormat& ChosenFormat(const TCliOptions& options)
{
    if (options.Format)
        return *FindOutputFormat(*options.Format);
    return *FindOutputFormat(FormatWord(options.OutputKind.value_or(TOutputKind::Scene)));
}

TCatalogueOptions CatalogueOptions(const TCliOptions& options, const TOutputFormat& format)
{
    TCatalogueOptions catalogue;
    catalogue.Format = &format;
    catalogue.Parts = options.Parts;
    if (format.NeedsDate)
        catalogue.Context.Date = platform::ShortDate();
    catalogue.Context.Segments = options.Segments;
    catalogue.Context.Thread = options.Thread;
    catalogue.Context.Thread.SegmentsPerTurn = options.Segments;
    catalogue.Context.Orientation = options.Orientation;
    catalogue.Context.StepThread = options.StepThread;
    if (format.NeedsTemplate)
        catalogue.Context.TemplateLines = ReadTemplateLines(platform::ProgramDirectory());
    catalogue.Jobs =
        options.Jobs > 0 ? options.Jobs : std::max(1, int(std::thread::hardware_concurrency()));
    catalogue.Write = !options.DryRun;
    const TThreadOptions& thread = options.Thread;
    const bool iso = thread.Mode == TThreadMode::Iso;
    catalogue.Options = {{"format", std::string(format.Word)},
                         {"segments", std::to_string(options.Segments)},
                         {"thread", iso ? "iso" : "plain"}};
    if (const auto orient = OrientationOption(format, options.Orientation))
        catalogue.Options.push_back(*orient);
    if (iso) {
        catalogue.Options.push_back(
            {"tolerance", thread.ToleranceClass.empty() ? "6g/6H" : thread.ToleranceClass});
        catalogue.Options.push_back(
            {"clearance", FixedText(thread.Clearance, 4, TZeroSign::NegativeValuesOnly)});
        catalogue.Options.push_back(
            {"pitch", thread.Pitch.Choice == TPitchChoice::Coarse ? "coarse"
                      : thread.Pitch.Choice == TPitchChoice::Fine
                          ? "fine"
                          : FixedText(thread.Pitch.Given, 4, TZeroSign::NegativeValuesOnly)});
        if (thread.TriangleBudget)
            catalogue.Options.push_back({"triangles", std::to_string(*thread.TriangleBudget)});
    }
    return catalogue;
}

void PrintRows(const std::vector<TManifestRow>& rows)
{
    std::fputs(ManifestCsv(rows).c_str(), stdout);
}

void PrintProblem(const std::string& text)
{
    std::fprintf(stderr, "torvex-cli: %s\n", platform::EscapeControlCharacters(text).c_str());
}

// The failures, each message once: parts that failed alike (every bolt, when a class for nuts
// is asked for) share one line that names them all, in catalogue order; a message that names
// its own file stays a line of its own.
void PrintFailures(const std::vector<std::string>& failures, std::size_t parts)
{
    std::vector<std::pair<std::string, std::vector<std::string>>> alike; // message, stems
    for (const std::string& failure : failures) {
        const std::size_t colon = failure.find(": ");
        const std::string stem = colon == std::string::npos ? "" : failure.substr(0, colon);
        const bool named = !stem.empty() && stem.find(' ') == std::string::npos;
        const std::string message = named ? failure.substr(colon + 2) : failure;
        auto same = std::find_if(alike.begin(), alike.end(),
                                 [&](const auto& entry) { return entry.first == message; });
        if (same == alike.end())
            same = alike.insert(alike.end(), {message, {}});
        if (named)
            same->second.push_back(stem);
    }
    for (const auto& [message, stems] : alike) {
        if (stems.size() <= 1) {
            PrintProblem(stems.empty() ? message : stems.front() + ": " + message);
            continue;
        }
        std::string names;
        for (const std::string& stem : stems)
            names += (names.empty() ? "" : ", ") + stem;
        PrintProblem(stems.size() == parts
                         ? "all " + std::to_string(parts) + " parts: " + message
                         : std::to_string(stems.size()) + " parts (" + names + "): " + message);
    }
}

} // namespace

int RunCatalogueCommand(const TCliOptions& options)
{
    try {
        const TOutputFormat& format = ChosenFormat(options);
        TCatalogueOptions catalogue = CatalogueOptions(options, format);
        const auto start = std::chrono::steady_clock::now();
        const bool terminal = !options.DryRun && platform::IsTerminal(STDERR_FILENO);
        if (terminal)
            catalogue.Progress = [start](std::size_t done, std::size_t total) {
                const std::chrono::duration<double> spent =
                    std::chrono::steady_clock::now() - start;
                std::fprintf(stderr, "\r%zu parts done, %zu left, %.1f s", done, total - done,
                             spent.count());
            };
        const TCatalogue result = MakeCatalogue(options.Catalogue, catalogue);
        if (terminal)
            std::fputs("\n", stderr);
        if (options.DryRun) {
            PrintRows(result.Rows);
        } else {
            std::printf("Created %zu files in %s\n", result.FilesWritten,
                        platform::EscapeControlCharacters(options.Catalogue).c_str());
        }
        for (const std::string& note : result.Notes)
            PrintProblem(note);
        PrintFailures(result.Failures, result.Parts);
        if (!result.ManifestFailure.empty())
            PrintProblem("no manifest written: " + result.ManifestFailure);
        return result.Failures.empty() && result.ManifestFailure.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fflush(stdout);
        std::fputs(FailureText(error).c_str(), stderr);
        return 1;
    }
}

// RunGeneration: converter check, fastener selection, file writing, report and converter start.
#include "model/generation_run.h"

#include "model/run_error.h"
#include "model/settings_entries.h"
#include "model/version.h"
#include "platform/number_parse.h"
#include "platform/platform.h"
#include "platform/process_start.h"
#include "platform/settings_file.h"

#include <array>
#include <cassert>

namespace {

// The run names the converters' section in capitals, the setup dialog as Path; names match
// without regard to case, and a file first written by a run keeps the capitals.
constexpr const char* kRunPathSection = "PATH";
// A start function's command line holds at most this many characters.
constexpr std::size_t kMaxCommandLine = 255;

// 3DTO3D's target codes in the order of the translate choices; "-" starts nothing.
constexpr std::array<const char*, 4> kTargetCodes = {"14", "7", "8", "-"};

// Busy from construction to destruction, whichever way the run ends.
class TBusyState {
public:
    explicit TBusyState(TRunView& view) : view_(view) { view_.SetBusy(true); }
    ~TBusyState()
    {
        // A view that fails here must not replace the run's own error.
        try {
            view_.SetBusy(false);
        } catch (...) {
        }
    }
    TBusyState(const TBusyState&) = delete;
    TBusyState& operator=(const TBusyState&) = delete;

private:
    TRunView& view_;
};

// The stored directory of a converter, or "Not Installed" (also written back) when its
// program is not found there.
std::string ConverterDirectory(platform::TIniFile& settings, const settings::TEntry& entry,
                               const std::string& programName, TConverter converter, TRunView& view)
{
    std::string directory = settings.ReadString(kRunPathSection, std::string(entry.Key),
                                                std::string(settings::kNotInstalled));
    if (platform::FileExists(directory + programName))
        return directory;
    directory = settings::kNotInstalled;
    settings.WriteString(kRunPathSection, std::string(entry.Key), directory);
    view.ShowConverterNotInstalled(converter);
    return directory;
}

// Starts the batch file with its arguments as one command line, cut as the start function
// cuts it; the line is kept in the result so it can be inspected.
void StartConverter(TRunResult& result, const std::string& batchFile, const std::string& arguments,
                    const char* failure)
{
    result.CommandLine = (batchFile + " " + arguments).substr(0, kMaxCommandLine);
    if (!platform::StartBatchFile(result.CommandLine, batchFile))
        throw ERunError(failure);
}

void Show(const TRunResult& result, TRunView& view)
{
    view.ShowReport(result.Report);
    view.ShowTitle(result.Title);
}

TRunResult RunScene(TBoltObj& bolt, const std::string& name, float length,
                    const std::string& pov2mdlDirectory, const TRunRequest& request, TRunView& view)
{
    bolt.Clear();
    bolt.SelectFastener(name, length, false);
    bolt.WriteHeader();
    bolt.Insert(2, kSceneVersionLine);
    bolt.Generate();

    TRunResult result;
    result.Report = bolt.Lines();
    result.Title = "Created: " + name + ".POV";
    Show(result, view);
    if (pov2mdlDirectory == settings::kNotInstalled)
        return result;
    StartConverter(result, request.ProgramDirectory + "trans.bat",
                   pov2mdlDirectory + " " + name + ".POV ",
                   "POV created. POV2MDL-Translator not found...");
    return result;
}

TRunResult RunMesh(TBoltObj& bolt, const std::string& name, float length,
                   const std::string& threeDto3DDirectory, const TRunRequest& request,
                   TRunView& view)
{
    bolt.Clear();
    bolt.SelectFastener(name, length, true);
    bolt.WriteHeader();
    bolt.Generate();
    std::string fileName = name + ".RAW";
    std::int64_t size = platform::FileSize(fileName);

    TRunResult result;
    result.Report = {kApplicationTitle, kMakerCredit, " ",
                     "RAW-Triangle file " + fileName + " generated.",
                     "Size: " + std::to_string(size) + " Bytes"};
    result.Title = "Created: " + fileName;
    Show(result, view);
    if (threeDto3DDirectory == settings::kNotInstalled)
        return result;
    std::string code = kTargetCodes.at(static_cast<std::size_t>(request.TranslateChoice));
    if (code == "-")
        return result;
    StartConverter(result, request.ProgramDirectory + "trans3D.bat",
                   threeDto3DDirectory + " " + fileName + " " + code,
                   "RAW created. 3DTO3D.EXE not found...");
    return result;
}

} // namespace

TRunResult RunGeneration(TBoltObj& bolt, const TRunRequest& request, TRunView& view)
{
    assert(request.TypeIndex >= 0 && request.TypeIndex < int(kTypeLetters.size()));
    assert(request.OutputKind == 0 || request.OutputKind == 1);
    assert(request.TranslateChoice >= 0 && request.TranslateChoice < int(kTargetCodes.size()));

    TBusyState busy(view);
    bolt.ProgramDirectory = request.ProgramDirectory;

    // Both converters are checked on every run, whatever is written.
    platform::TIniFile settings(request.SettingsPath);
    std::string pov2mdl = ConverterDirectory(settings, settings::Pov2MdlPath, "pov2mdl.exe",
                                             TConverter::Pov2Mdl, view);
    std::string threeDto3D = ConverterDirectory(settings, settings::ThreeDto3DPath, "3dto3d.exe",
                                                TConverter::ThreeDto3D, view);

    std::string name =
        request.SizeText + kTypeLetters.at(static_cast<std::size_t>(request.TypeIndex));
    float length = platform::StrToFloat(request.LengthText);

    if (request.OutputKind == 0)
        return RunScene(bolt, name, length, pov2mdl, request, view);
    return RunMesh(bolt, name, length, threeDto3D, request, view);
}

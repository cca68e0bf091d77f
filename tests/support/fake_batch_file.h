// A stand-in for trans.bat and trans3D.bat that records how it was started.
#pragma once

#include "support/temp_dir.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

// What the fake batch file saw: its arguments, its working directory, its standard input and
// the signals it started with ignored.
struct TBatchRecord {
    std::vector<std::string> Arguments;
    std::string WorkingDirectory;
    std::string StandardInput;
    std::string IgnoredSignals;
};

// Writes an executable shell script at path that records into recordPath once it is started
// and, when gatePath is given, only after that file appears. The record is written under
// another name and renamed, so a reader never sees half of it.
inline void WriteFakeBatchFile(const std::string& path, const std::string& recordPath,
                               const std::string& gatePath = "")
{
    std::string script = "record='" + recordPath + "'\n";
    if (!gatePath.empty())
        script += "while [ ! -e '" + gatePath + "' ]; do sleep 0.01; done\n";
    script += "{\n"
              "  printf '%s\\n' \"$#\"\n"
              "  for word in \"$@\"; do printf '%s\\n' \"$word\"; done\n"
              "  pwd\n"
              "  readlink /proc/$$/fd/0\n"
              "  sed -n 's/^SigIgn:[[:space:]]*//p' /proc/$$/status\n"
              "} > \"$record.part\"\n"
              "mv \"$record.part\" \"$record\"\n";
    WriteFileText(path, script);
    ::chmod(path.c_str(), 0755);
}

// Waits for the record, up to a bound generous enough for a loaded machine.
inline std::optional<TBatchRecord> WaitForBatchRecord(const std::string& recordPath)
{
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!std::filesystem::exists(recordPath)) {
        if (std::chrono::steady_clock::now() > giveUp)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::istringstream in(ReadFileBytes(recordPath));
    TBatchRecord record;
    std::string line;
    std::getline(in, line);
    std::size_t count = std::stoul(line);
    for (std::size_t i = 0; i < count && std::getline(in, line); ++i)
        record.Arguments.push_back(line);
    std::getline(in, record.WorkingDirectory);
    std::getline(in, record.StandardInput);
    std::getline(in, record.IgnoredSignals);
    return record;
}

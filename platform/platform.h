// The operating-system services the core uses: program directory, files, the date.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A file that cannot be created, written or read; the message is the one the user sees.
class EInOutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The directory of the running executable, found through /proc/self/exe, ending in "/".
std::string ProgramDirectory();

// The directory part of a path up to and including its last "/", or "" when it has none.
std::string DirectoryPart(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

// The size in bytes of a regular file; throws EInOutError when it cannot be read.
std::int64_t FileSize(const std::string& path);

// Today's date in the short date format of the user's locale (LC_TIME), without a time of day.
std::string ShortDate();

// Creates or replaces the file with exactly these bytes. Any failure, also one part-way
// through, removes what was written and throws EInOutError("Cannot create file <path>").
void WriteFileBytes(const std::string& path, std::string_view bytes);

// A file an output format makes: its bare name and its whole bytes.
struct TOutputFile {
    std::string Name;
    std::string Bytes;
};

// The path of a file named `name` in `directory`; "" stands for the current directory and
// gives the bare name.
std::string PathIn(const std::string& directory, const std::string& name);

// The one function that writes output files: every file of one output into `directory` ("" the
// current directory), in order. Failures throw EInOutError("Cannot create file <path>").
void WriteOutputFiles(const std::string& directory, const std::vector<TOutputFile>& files);

// Writes each line followed by CR LF, through WriteFileBytes.
void WriteLinesFile(const std::string& path, const std::vector<std::string>& lines);

// Reads a text file as lines: a line ends at CR LF, a lone CR or a lone LF; a NUL or Ctrl-Z
// ends the text; characters after the 255th of a line are dropped. Throws EInOutError when
// the file cannot be opened or read.
std::vector<std::string> ReadLinesFile(const std::string& path);

} // namespace platform

// TIniFile: our own reader and writer of the Windows settings-file text format.
//
// The file is read whole on every call and never held open. Lines end at LF; a CR before the
// LF belongs to the line end. A line whose first non-blank character is "[" and that holds a
// "]" names a section (the text between them, blanks trimmed). A line with "=" that is neither
// a section line nor a comment (first non-blank ";") is a key line: key and value are the
// texts before and after the first "=", blanks trimmed. Lines before the first section, lines
// without "=" and anything else are kept but never read. With duplicates, the first section of
// a name and the first key of a name within it count, for reading and writing alike.
#include "platform/settings_file.h"

#include "platform/file_bytes.h"
#include "platform/platform.h"

#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

constexpr std::size_t kMaxValueLength = 255;
constexpr std::string_view kBlanks = " \t\v\f\r";
constexpr std::string_view kNewFileLineEnd = "\r\n";

struct TLine {
    std::string_view Text; // without its line end
    std::string_view End;  // "\r\n", "\n", or "" for a last line without one
};

std::vector<TLine> SplitLines(std::string_view bytes)
{
    std::vector<TLine> lines;
    while (!bytes.empty()) {
        std::size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({bytes, {}});
            break;
        }
        std::size_t textEnd = lf > 0 && bytes[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({bytes.substr(0, textEnd), bytes.substr(textEnd, lf + 1 - textEnd)});
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

std::string_view Trim(std::string_view text)
{
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last + 1 - first);
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::optional<std::string_view> SectionName(std::string_view text)
{
    std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

struct TKeyLine {
    std::string_view Key;
    std::string_view Value;
    // Everything up to the value: the key, "=" and the blanks after it, kept on a rewrite.
    std::size_t ValueStart;
};

std::optional<TKeyLine> KeyLine(std::string_view text)
{
    std::string_view trimmed = Trim(text);
    if (trimmed.empty() || trimmed.front() == ';' || SectionName(text))
        return std::nullopt;
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    std::size_t valueStart = text.find_first_not_of(kBlanks, equals + 1);
    if (valueStart == std::string_view::npos)
        valueStart = text.size();
    return TKeyLine{Trim(text.substr(0, equals)), Trim(text.substr(equals + 1)), valueStart};
}

// Where a section's lines lie: its header line and the first line after it that is not its.
struct TSectionSpan {
    std::size_t Header;
    std::size_t End;
};

std::optional<TSectionSpan> FindSection(const std::vector<TLine>& lines, std::string_view name)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto section = SectionName(lines[i].Text);
        if (!section || !SameName(*section, name))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !SectionName(lines[end].Text))
            ++end;
        return TSectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<TLine>& lines, TSectionSpan span,
                                   std::string_view key)
{
    for (std::size_t i = span.Header + 1; i < span.End; ++i) {
        auto entry = KeyLine(lines[i].Text);
        if (entry && SameName(entry->Key, key))
            return i;
    }
    return std::nullopt;
}

// A value is one line of the file: line breaks inside it would start new entries.
std::string OneLine(std::string value)
{
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

std::string WithValue(const std::string& bytes, const std::string& section, const std::string& key,
                      const std::string& value)
{
    std::vector<TLine> lines = SplitLines(bytes);
    std::string_view lineEnd =
        lines.empty() || lines.front().End.empty() ? kNewFileLineEnd : lines.front().End;
    std::string keyLine = key + "=" + OneLine(value);

    std::string out;
    out.reserve(bytes.size() + keyLine.size() + section.size() + 8);
    auto appendLines = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            out += lines[i].Text;
            out += lines[i].End;
        }
    };

    auto span = FindSection(lines, section);
    if (span) {
        if (auto at = FindKey(lines, *span, key)) {
            appendLines(0, *at);
            const TLine& old = lines[*at];
            out += old.Text.substr(0, KeyLine(old.Text)->ValueStart);
            out += OneLine(value);
            out += old.End;
            appendLines(*at + 1, lines.size());
            return out;
        }
        // A new key goes after the section's last line that is not blank, so that the blank
        // lines separating it from the next section stay where they are.
        std::size_t last = span->Header;
        for (std::size_t i = span->Header + 1; i < span->End; ++i)
            if (!Trim(lines[i].Text).empty())
                last = i;
        appendLines(0, last);
        out += lines[last].Text;
        out += lines[last].End.empty() ? lineEnd : lines[last].End;
        out += keyLine;
        out += lineEnd;
        appendLines(last + 1, lines.size());
        return out;
    }

    appendLines(0, lines.size());
    if (!lines.empty()) {
        if (lines.back().End.empty())
            out += lineEnd;
        if (!Trim(lines.back().Text).empty())
            out += lineEnd;
    }
    out += "[" + section + "]";
    out += lineEnd;
    out += keyLine;
    out += lineEnd;
    return out;
}

// Makes every missing folder of the directory, private to the user as the XDG rules ask.
void MakeDirectories(const std::string& directory)
{
    for (std::size_t slash = directory.find('/', 1); slash != std::string::npos;
         slash = directory.find('/', slash + 1))
        ::mkdir(directory.substr(0, slash).c_str(), 0700);
}

// Writes the bytes to a new file beside the target and renames it over the target, so the
// target holds either its old or its new text, never a part of one.
// A settings file that is a link to one kept elsewhere stays a link: the file it points to is
// the one replaced.
std::string LinkTarget(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

bool ReplaceFile(const std::string& settingsPath, std::string_view bytes)
{
    MakeDirectories(DirectoryPart(settingsPath));
    const std::string path = LinkTarget(settingsPath);
    struct stat existing {};
    bool exists = ::stat(path.c_str(), &existing) == 0;

    static unsigned counter = 0;
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool done = (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && WriteAll(fd, bytes) &&
                ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    done = done && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done)
        ::unlink(temporary.c_str());
    return done;
}

[[maybe_unused]] bool ValidName(const std::string& name, std::string_view forbidden)
{
    return !name.empty() && name.find_first_of(forbidden) == std::string::npos &&
           Trim(name) == name;
}

std::string HomeDirectory()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* user = ::getpwuid(::geteuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return ".";
}

} // namespace

std::string DefaultSettingsPath()
{
    // A relative XDG_CONFIG_HOME is to be ignored, as an empty one is.
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    std::string base = configHome != nullptr && configHome[0] == '/' ? std::string(configHome)
                                                                     : HomeDirectory() + "/.config";
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/torvex/TORVEX.INI";
}

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const
{
    auto bytes = ReadWholeFile(path_);
    if (!bytes)
        return defaultValue;
    std::vector<TLine> lines = SplitLines(*bytes);
    auto span = FindSection(lines, section);
    if (!span)
        return defaultValue;
    auto at = FindKey(lines, *span, key);
    if (!at)
        return defaultValue;
    return std::string(KeyLine(lines[*at].Text)->Value.substr(0, kMaxValueLength));
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value)
{
    assert(ValidName(section, "]\r\n") && "a section name that could not be read back");
    assert(ValidName(key, "=\r\n") && key.front() != ';' && key.front() != '[' &&
           "a key name that could not be read back");

    std::string bytes;
    if (auto current = ReadWholeFile(path_))
        bytes = std::move(*current);
    else if (errno != ENOENT)
        // A file that is there but cannot be read must not be replaced by one that lacks its
        // other entries.
        throw EInOutError("Unable to write to " + path_);
    if (!ReplaceFile(path_, WithValue(bytes, section, key, value)))
        throw EInOutError("Unable to write to " + path_);
}

} // namespace platform

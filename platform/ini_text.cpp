// ReadIniValue and SetIniValue: the settings-file lines found, read and rewritten in memory.
#include "platform/ini_text.h"

#include <cassert>
#include <vector>

namespace platform {

namespace {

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

// A value is one line of the file: line breaks inside it would start new entries. Blanks
// around it are not stored: the reader trims them, and kept they would pile up before the
// value on every rewrite, the blanks after "=" being part of the kept spelling.
std::string StoredValue(std::string_view value)
{
    std::string line(value);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return std::string(Trim(line));
}

[[maybe_unused]] bool ValidName(std::string_view name, std::string_view forbidden)
{
    return !name.empty() && name.find_first_of(forbidden) == std::string_view::npos &&
           Trim(name) == name;
}

} // namespace

std::string SetIniValue(std::string_view bytes, std::string_view section, std::string_view key,
                        std::string_view value)
{
    assert(ValidName(section, "]\r\n") && "a section name that could not be read back");
    assert(ValidName(key, "=\r\n") && key.front() != ';' && key.front() != '[' &&
           "a key name that could not be read back");

    std::vector<TLine> lines = SplitLines(bytes);
    std::string_view lineEnd =
        lines.empty() || lines.front().End.empty() ? kNewFileLineEnd : lines.front().End;
    std::string keyLine = std::string(key) + "=" + StoredValue(value);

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
            out += StoredValue(value);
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
    out += "[";
    out += section;
    out += "]";
    out += lineEnd;
    out += keyLine;
    out += lineEnd;
    return out;
}

std::optional<std::string> ReadIniValue(std::string_view text, std::string_view section,
                                        std::string_view key)
{
    std::vector<TLine> lines = SplitLines(text);
    auto span = FindSection(lines, section);
    if (!span)
        return std::nullopt;
    auto at = FindKey(lines, *span, key);
    if (!at)
        return std::nullopt;
    return std::string(KeyLine(lines[*at].Text)->Value.substr(0, kMaxIniValueLength));
}

} // namespace platform

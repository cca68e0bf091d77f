// Fuzzes the settings text in memory: any text, then values set; every value set reads back,
// setting it again changes nothing, and nothing else changes.
#include "platform/ini_text.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Names as the program writes them, in several cases, and one the file is unlikely to hold.
constexpr std::array<const char*, 6> kSections = {"Path", "PATH",      "path",
                                                  "Type", "Translate", "Fuzz Section"};
constexpr std::array<const char*, 6> kKeys = {"POV2MDLPath", "3DTO3DPath", "pov2mdlpath",
                                              "POV",         "RAWto",      "k"};

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "settings file: %s\n", what);
    std::abort();
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view blanks = " \t\v\f\r";
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) + 1 - first);
}

// What reading a written value gives back: one line, without surrounding blanks, cut at 255.
std::string ReadBack(std::string value)
{
    for (char& c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return std::string(Trim(value).substr(0, 255));
}

struct TLine {
    std::string Text;
    std::string End;
};

std::vector<TLine> SplitLines(std::string_view bytes)
{
    std::vector<TLine> lines;
    while (!bytes.empty()) {
        std::size_t lf = bytes.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back({std::string(bytes), ""});
            break;
        }
        std::size_t textEnd = lf > 0 && bytes[lf - 1] == '\r' ? lf - 1 : lf;
        lines.push_back({std::string(bytes.substr(0, textEnd)),
                         std::string(bytes.substr(textEnd, lf + 1 - textEnd))});
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

// Every line of the old file that no write may touch is still there, in order and byte for
// byte.
void CheckKept(const std::string& before, const std::string& after,
               const std::vector<std::string>& writtenKeys)
{
    std::vector<TLine> old = SplitLines(before);
    std::vector<TLine> now = SplitLines(after);
    std::size_t at = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        std::size_t equals = old[i].Text.find('=');
        if (equals != std::string::npos) {
            std::string key = Lower(Trim(std::string_view(old[i].Text).substr(0, equals)));
            bool written = false;
            for (const auto& k : writtenKeys)
                written = written || k == key;
            if (written)
                continue;
        }
        // A last line without its line end may gain one; a CR it ended with then becomes part
        // of a CR LF.
        bool open = i + 1 == old.size() && old[i].End.empty();
        auto same = [&](const TLine& line) {
            return open ? (line.Text + line.End).rfind(old[i].Text, 0) == 0
                        : line.Text == old[i].Text && line.End == old[i].End;
        };
        while (at < now.size() && !same(now[at]))
            ++at;
        if (at == now.size())
            Fail("a line of the old file is lost");
        ++at;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    int writes = input.ConsumeIntegralInRange(0, 6);
    const std::string file = input.ConsumeRandomLengthString(1 << 16);
    std::string text = file;
    auto read = [&](const char* section, const char* key) {
        return platform::ReadIniValue(text, section, key).value_or("(default)");
    };

    std::map<std::pair<std::string, std::string>, std::string> readBefore;
    for (const char* section : kSections)
        for (const char* key : kKeys)
            readBefore[{Lower(section), Lower(key)}] = read(section, key);

    std::map<std::pair<std::string, std::string>, std::string> expected;
    std::vector<std::string> writtenKeys;
    for (int i = 0; i < writes; ++i) {
        const char* section = kSections[input.ConsumeIntegralInRange<std::size_t>(0, 5)];
        const char* key = kKeys[input.ConsumeIntegralInRange<std::size_t>(0, 5)];
        std::string value = input.ConsumeRandomLengthString(300);
        text = platform::SetIniValue(text, section, key, value);
        if (platform::SetIniValue(text, section, key, value) != text)
            Fail("setting a value it holds changes the text");
        expected[{Lower(section), Lower(key)}] = ReadBack(value);
        writtenKeys.push_back(Lower(key));
    }

    for (const char* section : kSections)
        for (const char* key : kKeys) {
            std::pair<std::string, std::string> name{Lower(section), Lower(key)};
            auto written = expected.find(name);
            const std::string& want =
                written != expected.end() ? written->second : readBefore[name];
            if (read(section, key) != want)
                Fail(written != expected.end() ? "a written value reads back changed"
                                               : "a value nobody wrote has changed");
        }
    CheckKept(file, text, writtenKeys);
    return 0;
}

// Fuzzes StrToFloat against its documented grammar and a correctly rounded decimal reader.
#include "platform/number_parse.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "StrToFloat: %s for '%s'\n", what, text.c_str());
    std::abort();
}

struct TSeparator {
    std::string Text;
    std::regex Grammar;
};

TSeparator Make(const std::string& text, const std::string& pattern)
{
    return {text, std::regex("^ *[+-]?([0-9]+(" + pattern + "[0-9]*)?|" + pattern +
                             "[0-9]+)([eE][+-]?[0-9]+)? *$")};
}

// The number in the form from_chars reads: no blanks, no plus sign, "." as the point.
std::string Plain(const std::string& text, const std::string& separator)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, separator.size(), separator) == 0) {
            plain += '.';
            i += separator.size();
        } else {
            if (text[i] != ' ' && text[i] != '+')
                plain += text[i];
            ++i;
        }
    }
    return plain;
}

void Check(const std::string& text, const TSeparator& separator)
{
    bool grammatical = std::regex_match(text, separator.Grammar);
    float value = 0.0f;
    bool accepted = true;
    try {
        value = platform::StrToFloat(text, separator.Text);
    } catch (const platform::EConvertError&) {
        accepted = false;
    }
    if (accepted && !grammatical)
        Fail("accepted outside the grammar", text);
    if (!grammatical)
        return;
    if (accepted && !std::isfinite(value))
        Fail("accepted a value that is not finite", text);

    std::string plain = Plain(text, separator.Text);
    float nearest = 0.0f;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), nearest);
    if (error == std::errc::result_out_of_range)
        return; // beyond or below a single's range: either answer is the documented one
    if (error != std::errc() || end != plain.data() + plain.size())
        Fail("the grammar let through what from_chars cannot read", text);
    if (!accepted)
        Fail("rejected a number in a single's range", text);
    // Parsing through long double may round twice: one step off at most.
    if (value != nearest && std::nextafter(value, nearest) != nearest)
        Fail("the value is off", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reference grammar is a backtracking regex: keep it away from long inputs.
    if (size > 200)
        return 0;
    static const TSeparator separators[] = {Make(".", "\\."), Make(",", ","),
                                            Make("\xd9\xab", "\xd9\xab")};
    std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& separator : separators)
        Check(text, separator);
    return 0;
}

// StrToFloat: the user's decimal texts, checked by our own grammar and valued without locale.
#include "platform/number_parse.h"

#include "platform/escaped_text.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <new>

namespace platform {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

class TScanner {
public:
    explicit TScanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    void SkipSpaces()
    {
        while (!AtEnd() && text_[pos_] == ' ')
            ++pos_;
    }
    bool Take(std::string_view piece)
    {
        if (piece.empty() || text_.substr(pos_, piece.size()) != piece)
            return false;
        pos_ += piece.size();
        return true;
    }
    bool TakeAnyOf(std::string_view chars, char& taken)
    {
        if (AtEnd() || chars.find(text_[pos_]) == std::string_view::npos)
            return false;
        taken = text_[pos_++];
        return true;
    }
    // Appends the digits at the scan position to out and gives their count.
    std::size_t TakeDigits(std::string& out)
    {
        std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_]))
            ++pos_;
        out.append(text_.substr(start, pos_ - start));
        return pos_ - start;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The number in the C form strtold reads ("-12.5e3"), or "" when the text is no number.
std::string CanonicalForm(std::string_view text, std::string_view separator)
{
    TScanner scan(text);
    std::string out;
    char sign = '\0';
    scan.SkipSpaces();
    if (scan.TakeAnyOf("+-", sign) && sign == '-')
        out += '-';
    std::size_t digits = scan.TakeDigits(out);
    if (scan.Take(separator)) {
        out += '.';
        digits += scan.TakeDigits(out);
    }
    if (digits == 0)
        return {};
    char e = '\0';
    if (scan.TakeAnyOf("eE", e)) {
        out += 'e';
        if (scan.TakeAnyOf("+-", sign))
            out += sign;
        if (scan.TakeDigits(out) == 0)
            return {};
    }
    scan.SkipSpaces();
    return scan.AtEnd() ? out : std::string();
}

locale_t CLocale()
{
    // One for the life of the process; strtold_l reads it, nothing changes it.
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0))
        throw std::bad_alloc();
    return c;
}

[[noreturn]] void NotANumber(std::string_view text)
{
    throw EConvertError("'" + EscapeControlCharacters(text) +
                        "' is not a valid floating point value");
}

} // namespace

std::string LocaleDecimalSeparator()
{
    locale_t user = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (user == static_cast<locale_t>(0))
        return ".";
    // nl_langinfo of the thread's own locale, not nl_langinfo_l: in a statically linked
    // program the latter gives the C locale's "." for every locale.
    locale_t previous = ::uselocale(user);
    std::string separator = ::nl_langinfo(RADIXCHAR);
    ::uselocale(previous);
    ::freelocale(user);
    return separator.empty() ? "." : separator;
}

float StrToFloat(std::string_view text, std::string_view decimalSeparator)
{
    std::string canonical = CanonicalForm(text, decimalSeparator);
    if (canonical.empty())
        NotANumber(text);
    // Long double carries the parsed value the way the classic 80-bit Extended did; a value
    // beyond its range comes back as infinity and fails below like one beyond a single's.
    long double value = ::strtold_l(canonical.c_str(), nullptr, CLocale());
    float single = static_cast<float>(value);
    if (!std::isfinite(single))
        NotANumber(text);
    return single;
}

float StrToFloat(std::string_view text)
{
    return StrToFloat(text, LocaleDecimalSeparator());
}

float StrToFloatPointOrLocale(std::string_view text)
{
    // A text the point reads needs no locale: loading one costs more than the whole parse.
    if (!CanonicalForm(text, ".").empty())
        return StrToFloat(text, ".");
    // Without a separator of any kind no locale makes the text a number.
    if (text.find_first_not_of("0123456789+- ") == std::string_view::npos)
        NotANumber(text);
    return StrToFloat(text, LocaleDecimalSeparator());
}

} // namespace platform

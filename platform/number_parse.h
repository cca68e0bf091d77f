// Decimal number texts as the user types them, with the locale's decimal separator.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A text that is not a number; the message is the one the user sees.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The decimal separator of the user's numeric locale (LC_ALL, LC_NUMERIC, LANG), found
// without touching the process-wide locale; "." when that locale cannot be loaded.
std::string LocaleDecimalSeparator();

// The text as a single-precision number. Accepted, as the classic StrToFloat accepted it:
//   blanks* [+|-] digits [separator digits*] [exponent] blanks*
//   blanks* [+|-] separator digits [exponent] blanks*
// where blanks are spaces (no tabs or other white space), digits are 0 to 9, the separator is
// the given text (exactly one, no digit grouping), and the exponent is "e" or "E", an
// optional sign and at least one digit. Nothing else: no hexadecimal, no "inf" or "nan", no
// empty text. The value is rounded to single precision; a value too large for it (also one
// that overflows long before, like 1e99999) is rejected, one too small becomes zero.
// Throws EConvertError("'<text>' is not a valid floating point value"), the text with its
// control characters escaped (EscapeControlCharacters).
float StrToFloat(std::string_view text, std::string_view decimalSeparator);

// The same with LocaleDecimalSeparator(): the desktop program's rule for its length box.
float StrToFloat(std::string_view text);

// The command line's rule: the text as StrToFloat reads it with "." as the separator, or,
// when that is no number, with the locale's own separator ("7.5" everywhere, "7,5" too under
// de_DE). The locale is loaded only for a text that "." does not read and that holds more
// than digits, signs and blanks. Throws the same EConvertError as StrToFloat.
float StrToFloatPointOrLocale(std::string_view text);

} // namespace platform

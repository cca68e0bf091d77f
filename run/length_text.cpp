// ParseLengthText: the platform's two length parsers, chosen by the front end's rule.
#include "run/length_text.h"

#include "platform/number_parse.h"

float ParseLengthText(const std::string& text, bool takesPoint)
{
    return takesPoint ? platform::StrToFloatPointOrLocale(text) : platform::StrToFloat(text);
}

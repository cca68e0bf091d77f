// The scene number texts, built on AppendFixed.
#include "base/number_format.h"

#include "base/fixed_decimal.h"

std::string FormatNumber(double x)
{
    return FixedText(x, 4, TZeroSign::NegativeValuesOnly);
}

std::string FormatVector(double x, double y, double z)
{
    std::string text = "< ";
    AppendFixed(text, x, 4, TZeroSign::NegativeValuesOnly);
    text += ", ";
    AppendFixed(text, y, 4, TZeroSign::NegativeValuesOnly);
    text += ", ";
    AppendFixed(text, z, 4, TZeroSign::NegativeValuesOnly);
    text += " >";
    return text;
}

std::string FormatLength(double length)
{
    return FixedText(length, 1, TZeroSign::NegativeValuesOnly);
}

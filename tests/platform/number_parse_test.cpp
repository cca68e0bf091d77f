// StrToFloat: what it accepts with each separator, what it rejects, and the user's locale.
#include "platform/number_parse.h"
#include "support/require.h"
#include "support/scoped_environment.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <locale.h>

namespace {

using platform::StrToFloat;

// Checks the conversion of text to float, first with the separator passed in, then with the one
// from the user's locale. Two tables drive the first part: accepted texts are compared with an
// exact float, rejected ones with the exact error message. The locale tests set LC_ALL for a scope
// and call the functions that look the separator up themselves. Those that need the German locale
// are skipped where it isn't installed.
struct TAccepted {
    std::string Text;
    const char* Separator;
    float Expected;
};

// Too small a number becomes zero (1e-60), while too large a one is an error in the table of
// rejected texts. 3.4028234e38 lies slightly below FLT_MAX and rounds to it. The Arabic row splits
// its literal because "\xab5" would be read as one longer hex escape.
const TAccepted kAccepted[] = {
    {"35", ".", 35.0f},
    {"7.5", ".", 7.5f},
    {"  7.5  ", ".", 7.5f},
    {"+3", ".", 3.0f},
    {"-2", ".", -2.0f},
    {"1.", ".", 1.0f},
    {".5", ".", 0.5f},
    {"00012", ".", 12.0f},
    {"1e2", ".", 100.0f},
    {"1E+2", ".", 100.0f},
    {"2.5e-1", ".", 0.25f},
    {"0.3", ".", 0.3f},
    {"1e-60", ".", 0.0f},
    {"3.4028234e38", ".", FLT_MAX},
    {"7,5", ",", 7.5f},
    {"-,25", ",", -0.25f},
    {"7\xd9\xab"
     "5",
     "\xd9\xab", 7.5f}, // the Arabic decimal separator, two bytes in UTF-8
};

TEST(StrToFloat, AcceptsWhatTheClassicParserAccepted)
{
    // Compared without a tolerance: "0.3" must give the very float that the literal 0.3f gives.
    for (const TAccepted& c : kAccepted)
        EXPECT_EQ(StrToFloat(c.Text, c.Separator), c.Expected) << c.Text;
}

TEST(StrToFloat, KeepsTheSignOfZero)
{
    // -0.0f == 0.0f is true, so an equality check could not see a lost sign.
    EXPECT_TRUE(std::signbit(StrToFloat("-0", ".")));
    EXPECT_FALSE(std::signbit(StrToFloat("0", ".")));
}

// Shown starts as a copy of Text, so a row names it only when the message differs. Text has to
// stay declared before it, as members are initialised in that order.
struct TRejected {
    std::string Text;
    const char* Separator;
    // The text as the message shows it, when control characters are escaped there.
    std::string Shown = Text;
};

// Blanks around a number are accepted, but a tab is not. The NUL row gives its length, 2, or the
// string would be a valid "1". Escaping covers the control codes from 0x80 on as well, both as
// UTF-8 (c2 9b) and as a lone byte 9b, while the letter ä passes unchanged.
const TRejected kRejected[] = {
    {"", "."},
    {"   ", "."},
    {"abc", "."},
    {"12abc", "."},
    {"1,5", "."},
    {"7.5", ","},
    {"1.2.3", "."},
    {"1,000.5", "."},
    {".", "."},
    {"-", "."},
    {"+-1", "."},
    {"1 2", "."},
    {"\t1", ".", "\\x091"},
    {"1\t", ".", "1\\x09"},
    {"1e", "."},
    {"1e+", "."},
    {"e5", "."},
    {"0x10", "."},
    {"inf", "."},
    {"nan", "."},
    {"1e99999", "."},
    {"3.5e38", "."}, // finite in double, beyond single precision
    {"-1e39", "."},
    {std::string("1\0", 2), ".", "1\\x00"},
    {"7\x1b[2J\x07", ".", "7\\x1b[2J\\x07"},
    {"7\xc2\x9b"
     "5",
     ".", "7\\xc2\\x9b5"},
    {"7\x9b", ".", "7\\x9b"},
    {"\xc3\xa4\x7f", ".", "\xc3\xa4\\x7f"}, // UTF-8 ä stays
};

TEST(StrToFloat, RejectsEverythingElseNamingTheText)
{
    for (const TRejected& c : kRejected) {
        try {
            StrToFloat(c.Text, c.Separator);
            // Reached when nothing was thrown. It records the failure and lets the loop go on to
            // the remaining texts.
            ADD_FAILURE() << "accepted '" << c.Text << "'";
        } catch (const platform::EConvertError& error) {
            // Control characters never reach the terminal or the message box raw.
            EXPECT_EQ(std::string(error.what()),
                      "'" + c.Shown + "' is not a valid floating point value");
        }
    }
}

bool LocaleInstalled(const char* name)
{
    // Builds a separate locale object just to see whether the name exists; the process's own
    // locale is not touched. An object that was made has to be freed.
    locale_t locale = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return false;
    ::freelocale(locale);
    return true;
}

TEST(StrToFloat, TakesTheSeparatorOfTheUsersLocale)
{
    if (!LocaleInstalled("de_DE.UTF-8"))
        TORVEX_SKIP("de_DE.UTF-8 is not installed (tools/setup.sh makes it)");
    // LC_ALL overrides LC_NUMERIC and LANG, so the settings of whoever runs the tests don't
    // matter.
    TScopedEnvironment all("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(platform::LocaleDecimalSeparator(), ",");
    EXPECT_EQ(StrToFloat("7,5"), 7.5f);
    // With the locale's comma in force the point is refused here; StrToFloatPointOrLocale is the
    // one that takes both.
    EXPECT_THROW(StrToFloat("7.5"), platform::EConvertError);
    // The process-wide locale is not what decides, and it is left alone.
    EXPECT_STREQ(::localeconv()->decimal_point, ".");
}

TEST(StrToFloatPointOrLocale, TakesThePointAlwaysAndTheLocalesSeparatorToo)
{
    if (!LocaleInstalled("de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed (tools/setup.sh makes it)";
    struct Case {
        const char* Locale;
        const char* Text;
        float Expected; // 0 with Rejected
        bool Rejected;
    };
    // Either separator will do, but not both in one text: "1.5,5" and "1,000.5" fail. ",5e1" is
    // 0.5 times 10, so 5. In the C locale both separators are the point, which leaves "7,5"
    // invalid.
    for (const Case& c : {
             Case{"de_DE.UTF-8", "7.5", 7.5f, false},
             Case{"de_DE.UTF-8", "7,5", 7.5f, false},
             Case{"de_DE.UTF-8", " -35 ", -35.0f, false},
             Case{"de_DE.UTF-8", ",5e1", 5.0f, false},
             Case{"de_DE.UTF-8", "1.5,5", 0, true},
             Case{"de_DE.UTF-8", "1,000.5", 0, true},
             Case{"C", "7.5", 7.5f, false},
             Case{"C", "12", 12.0f, false},
             Case{"C", "7,5", 0, true},
             Case{"C", "+-", 0, true},
         }) {
        TScopedEnvironment all("LC_ALL", c.Locale);
        if (!c.Rejected) {
            EXPECT_EQ(platform::StrToFloatPointOrLocale(c.Text), c.Expected)
                << c.Locale << " " << c.Text;
            continue;
        }
        try {
            platform::StrToFloatPointOrLocale(c.Text);
            ADD_FAILURE() << c.Locale << " accepted " << c.Text;
        } catch (const platform::EConvertError& error) {
            // The message quotes the text as it was passed in, whichever separator was tried.
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(c.Text) + "' is not a valid floating point value");
        }
    }
}

TEST(StrToFloat, FallsBackToAPointWithoutAUsableLocale)
{
    // A locale name that the system doesn't know is no error: it gives the point, as "C" and
    // "POSIX" do.
    for (const char* name : {"C", "POSIX", "xx_NO.such-locale"}) {
        TScopedEnvironment all("LC_ALL", name);
        EXPECT_EQ(platform::LocaleDecimalSeparator(), ".") << name;
    }
}

} // namespace

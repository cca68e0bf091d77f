// The settings text in memory: reading values from odd texts, setting one and keeping the rest.
#include "platform/ini_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Exercises the two functions that work on settings text held in a string: reading one value and
// setting one. Each table row becomes a test case of its own. A read row turns "nothing found"
// into kDefault, so a missing key and an empty value give different results. A write row compares
// the whole resulting text, so an unwanted change elsewhere in it shows as well. It then makes the
// same setting again on that result, which must change no byte.
const std::string kDefault = "Not Installed";

// Text is a std::string because some rows hold NUL bytes, at which a plain C string would end. The
// "no value" rows expect kDefault, which works because the words "Not Installed" occur in none of
// the texts.
struct TReadCase {
    const char* Name;
    std::string Text;
    const char* Section;
    const char* Key;
    std::string Expected;
};

// A text with NULs in it, whole.
template <std::size_t N> std::string Bytes(const char (&text)[N])
{
    // N counts the literal's closing NUL too, so N - 1 drops just that one. The string constructor
    // without a length would stop at the first NUL and make "\0\xff..." an empty text.
    return std::string(text, N - 1);
}

std::string Repeat(char c, std::size_t count)
{
    return std::string(count, c);
}

// Pseudo-random bytes from a fixed start value, so each run tests the same text and a failure can
// be repeated.
std::string Garbage(std::size_t size)
{
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps by definition, so the sequence needs no range check.
        state = state * 1103515245u + 12345u;
        // Takes bits 16 to 23 of the state. The lowest bits of such a generator repeat after very
        // few steps; bit 0 just alternates.
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

// In the duplicate section row the first [Path] lacks the key, so the answer is "missing" although
// a later [Path] has it. Among duplicate keys the first wins too. A value of 300 characters comes
// back as its first 255. HugeFile puts 3 MiB of garbage and a key name of 1 MiB before the wanted
// line; the "\n" after the garbage makes [Path] start a line of its own.
const TReadCase kReadCases[] = {
    {"EmptyText", "", "Path", "POV2MDLPath", kDefault},
    {"BinaryGarbage", Bytes("\0\xff[\x01=\n==\r\r\n]]=]\n[\n=\x1a"), "Path", "POV2MDLPath",
     kDefault},
    {"LineFeeds", "[Path]\nPOV2MDLPath=/opt/pov/\n", "Path", "POV2MDLPath", "/opt/pov/"},
    {"CrLf", "[Path]\r\nPOV2MDLPath=/opt/pov/\r\n", "Path", "POV2MDLPath", "/opt/pov/"},
    {"NoFinalLineEnd", "[Path]\r\nPOV2MDLPath=/opt/pov/", "Path", "POV2MDLPath", "/opt/pov/"},
    {"SectionCaseIgnored", "[pAtH]\nPOV2MDLPath=/a/\n", "PATH", "POV2MDLPath", "/a/"},
    {"KeyCaseIgnored", "[Path]\npov2mdlpath=/a/\n", "Path", "POV2MDLPATH", "/a/"},
    {"BlanksAroundNamesAndValue", "  [ Path ]  \r\n\t POV2MDLPath =  /opt/x/ \t\r\n", "Path",
     "POV2MDLPath", "/opt/x/"},
    {"ValueCaseKept", "[Translate]\nRAWto=lwo\n", "Translate", "RAWto", "lwo"},
    {"EmptyValueIsNoDefault", "[Path]\nPOV2MDLPath=\n", "Path", "POV2MDLPath", ""},
    {"FirstOfDuplicateKeys", "[Path]\nPOV2MDLPath=/first/\nPOV2MDLPath=/second/\n", "Path",
     "POV2MDLPath", "/first/"},
    {"OnlyTheFirstOfDuplicateSections", "[Path]\nOther=1\n[Path]\nPOV2MDLPath=/second/\n", "Path",
     "POV2MDLPath", kDefault},
    {"KeyOfAnotherSection", "[Type]\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", kDefault},
    {"KeyBeforeAnySection", "POV2MDLPath=/a/\n[Path]\n", "Path", "POV2MDLPath", kDefault},
    {"LinesWithoutEquals", "[Path]\nPOV2MDLPath\nPOV2MDLPath /b/\nPOV2MDLPath=/a/\n", "Path",
     "POV2MDLPath", "/a/"},
    {"CommentLine", "[Path]\n; POV2MDLPath=/old/\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", "/a/"},
    {"UnclosedSectionLine", "[Path\nPOV2MDLPath=/a/\n", "Path", "POV2MDLPath", kDefault},
    {"EqualsInValue", "[Path]\nPOV2MDLPath=/a=b/\n", "Path", "POV2MDLPath", "/a=b/"},
    {"ValueCutAt255", "[Path]\nPOV2MDLPath=" + Repeat('x', 300) + "\n", "Path", "POV2MDLPath",
     Repeat('x', 255)},
    {"HugeFile", Garbage(3 << 20) + "\n[Path]\n" + Repeat('k', 1 << 20) + "=v\nPOV2MDLPath=/end/\n",
     "Path", "POV2MDLPath", "/end/"},
};

class IniRead : public testing::TestWithParam<TReadCase> {};

TEST_P(IniRead, GivesTheValueOrNothing)
{
    const TReadCase& c = GetParam();
    EXPECT_EQ(platform::ReadIniValue(c.Text, c.Section, c.Key).value_or(kDefault), c.Expected);
}

// GoogleTest takes the row's name as the last part of the test name, so each Name must be unique
// in its table and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Text, IniRead, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.Name); });

struct TWriteCase {
    const char* Name;
    std::string Before;
    const char* Section;
    const char* Key;
    const char* Value;
    std::string After;
};

// An added line ends the way the text's first line does: "\n" gives LF, an empty text CR LF, and
// the garbage row gets "K=v\r\n" even after "[Path]\n". A new key goes before the blank lines that
// close its section. "K = v" set to v stays as it is, but "K=v  " loses its trailing blanks.
// Inside a value CR and LF each become one blank, so "a\r\nb" is stored as "a  b"; at its ends
// they are dropped.
const TWriteCase kWriteCases[] = {
    {"NewTextWithCrLf", "", "PATH", "POV2MDLPath", "Not Installed",
     "[PATH]\r\nPOV2MDLPath=Not Installed\r\n"},
    {"BlankLineOnly", "\n", "Type", "POV", "1", "\n[Type]\nPOV=1\n"},
    {"SameValueChangesNothing", "[Path]\r\nK = v\r\n", "path", "k", "v", "[Path]\r\nK = v\r\n"},
    {"BlanksAfterTheValueGoOnce", "[Path]\nK=v  \n", "Path", "K", "v", "[Path]\nK=v\n"},
    {"ReplacesAndKeepsEverythingElse",
     "; my converters\n\n[Path]\nPOV2MDLPath=/old/\n3DTO3DPath=/d/\n\n[Type]\nPOV=1\n", "PATH",
     "POV2MDLPath", "Not Installed",
     "; my converters\n\n[Path]\nPOV2MDLPath=Not Installed\n3DTO3DPath=/d/\n\n[Type]\nPOV=1\n"},
    {"KeepsTheSpellingAroundTheValue", "[path]\r\n  pov2mdlpath = /old/  \r\n", "PATH",
     "POV2MDLPath", "/new/", "[path]\r\n  pov2mdlpath = /new/\r\n"},
    {"NewKeyAfterTheSectionsLastLine", "[Path]\r\nA=1\r\n; note\r\n\r\n[Type]\r\nPOV=1\r\n", "Path",
     "3DTO3DPath", "/c/", "[Path]\r\nA=1\r\n; note\r\n3DTO3DPath=/c/\r\n\r\n[Type]\r\nPOV=1\r\n"},
    {"NewKeyInAnEmptySection", "[Path]\n[Type]\nPOV=1\n", "Path", "A", "1",
     "[Path]\nA=1\n[Type]\nPOV=1\n"},
    {"NewSectionAfterABlankLine", "[Path]\nA=1\n", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NewSectionAfterAnExistingBlankLine", "[Path]\nA=1\n\n", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NoFinalLineEndNewKey", "[Path]\nA=1", "Path", "B", "2", "[Path]\nA=1\nB=2\n"},
    {"NoFinalLineEndNewSection", "[Path]\nA=1", "Type", "POV", "0",
     "[Path]\nA=1\n\n[Type]\nPOV=0\n"},
    {"NoFinalLineEndReplaced", "[Path]\nA=1", "Path", "A", "2", "[Path]\nA=2"},
    {"OnlyTheFirstDuplicateKey", "[Path]\nK=1\nK=2\n", "Path", "K", "new", "[Path]\nK=new\nK=2\n"},
    {"SectionKeepsItsFirstCase", "[Path]\r\nA=1\r\n", "PATH", "B", "2", "[Path]\r\nA=1\r\nB=2\r\n"},
    {"GarbageKeptByteForByte", Bytes("\0\xff junk\r\n=\n[Path]\n"), "Path", "K", "v",
     Bytes("\0\xff junk\r\n=\n[Path]\nK=v\r\n")},
    {"LineBreakInAValue", "", "Path", "K", "a\r\nb", "[Path]\r\nK=a  b\r\n"},
    {"BlanksAroundAValueNotStored", "[Path]\r\nK = old\r\n", "Path", "K", "\n new \t",
     "[Path]\r\nK = new\r\n"},
};

class IniSet : public testing::TestWithParam<TWriteCase> {};

TEST_P(IniSet, ChangesOnlyTheOneValue)
{
    const TWriteCase& c = GetParam();
    std::string after = platform::SetIniValue(c.Before, c.Section, c.Key, c.Value);
    EXPECT_EQ(after, c.After);
    // Setting it again finds it where it was put: the bytes stay.
    EXPECT_EQ(platform::SetIniValue(after, c.Section, c.Key, c.Value), after);
}

INSTANTIATE_TEST_SUITE_P(Text, IniSet, testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

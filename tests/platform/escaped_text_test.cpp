// EscapeControlCharacters: what is escaped, what stays, and that it escapes once only.
#include "platform/escaped_text.h"

#include <gtest/gtest.h>

namespace {

using platform::EscapeControlCharacters;

TEST(EscapedText, ControlCharactersBecomeHexAndTextStays)
{
    struct Case {
        std::string Text;
        std::string Escaped;
    };
    for (const Case& c : {
             Case{"M10B 35 /tmp/a b\\c", "M10B 35 /tmp/a b\\c"},
             Case{std::string("\0\a\t\n\r\x1b\x1f\x7f", 8),
                  "\\x00\\x07\\x09\\x0a\\x0d\\x1b\\x1f\\x7f"},
             Case{"\x1b]0;owned\a", "\\x1b]0;owned\\x07"},
             Case{"Gr\xc3\xb6\xc3\x9f"
                  "e \xe2\x82\xac \xf0\x9f\x94\xa9",
                  "Gr\xc3\xb6\xc3\x9f"
                  "e \xe2\x82\xac \xf0\x9f\x94\xa9"},
             // C1 controls in UTF-8 (CSI is U+009B), and the same bytes alone.
             Case{"\xc2\x9b"
                  "2J \xc2\x85",
                  "\\xc2\\x9b2J \\xc2\\x85"},
             Case{"\x9b"
                  "2J",
                  "\\x9b2J"},
             Case{"\xc2\xa0", "\xc2\xa0"}, // no-break space: a character, not a control
             // Broken or overlong UTF-8, surrogates, past U+10FFFF, cut at the end.
             Case{"\xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82",
                  "\\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
         }) {
        EXPECT_EQ(EscapeControlCharacters(c.Text), c.Escaped) << c.Escaped;
        EXPECT_EQ(EscapeControlCharacters(c.Escaped), c.Escaped) << "escaped twice";
    }
}

} // namespace

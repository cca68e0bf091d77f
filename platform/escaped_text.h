// Text from the user made safe to echo in a message: no control character reaches a terminal.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with every control character written as "\x" and two lower-case hex digits: the C0
// controls (also NUL, tab and line breaks), DEL, the C1 controls U+0080 to U+009F in their
// UTF-8 form, and every byte that is not part of a well-formed UTF-8 sequence (a terminal in
// a single-byte mode would take 0x9b as the start of a command). Everything else, also a
// backslash and any other UTF-8 character, stays as it is. Escaped text holds no byte to
// escape, so escaping twice changes nothing.
std::string EscapeControlCharacters(std::string_view text);

} // namespace platform

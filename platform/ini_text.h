// The Windows settings-file text format as pure functions over text: read a value, set one.
//
// Lines end at LF; a CR before the LF belongs to the line end. A line whose first non-blank
// character is "[" and that holds a "]" names a section (the text between them, blanks
// trimmed). A line with "=" that is neither a section line nor a comment (first non-blank ";")
// is a key line: key and value are the texts before and after the first "=", blanks trimmed.
// Lines before the first section, lines without "=" and anything else are kept but never read.
// With duplicates, the first section of a name and the first key of a name within it count,
// for reading and setting alike. Section and key names match without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Values are read up to this many characters.
constexpr std::size_t kMaxIniValueLength = 255;

// The key's value in the section, cut to kMaxIniValueLength characters, or nullopt when the
// section or the key is missing.
std::optional<std::string> ReadIniValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// The text with the key's value replaced, or the key added at the end of its section (after
// the section's last line that is not blank), or the section added at the end of the text;
// every other byte stays. A new line takes the line end of the text's first line (CR LF for a
// text without one). Blanks around the value are not kept, and a line break inside it is
// written as a blank. The section and key must be names that read back: not empty, without
// blanks around them, a section without "]" and line breaks, a key without "=" and line breaks
// that starts with neither ";" nor "[".
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);

} // namespace platform

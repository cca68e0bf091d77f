// TIniFile: reading and writing values of a Windows-style settings file (TORVEX.INI).
#pragma once

#include <string>

namespace platform {

// ${XDG_CONFIG_HOME:-$HOME/.config}/torvex/TORVEX.INI
std::string DefaultSettingsPath();

class TIniFile {
public:
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The stored text (at most 255 characters), or defaultValue when the section or key is
    // missing. Section and key names match without regard to case.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    // Creates the file (and its folder), section or key as needed and replaces an existing
    // value; keeps every other line of the file byte for byte. The file is replaced as a whole
    // (a new file beside it, then a rename), so a failed write leaves it as it was. Blanks
    // around a value are not kept, and a line break inside one is written as a blank. Throws
    // EInOutError("Unable to write to <path>").
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string path_;
};

} // namespace platform

// TIniFile: reading and writing values of a Windows-style settings file (TORVEX.INI).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// ${XDG_CONFIG_HOME:-$HOME/.config}/torvex/TORVEX.INI; without HOME, the home folder of the
// effective user in /etc/passwd, and "." when that has none either.
std::string DefaultSettingsPath();

// The home folder of the user in the text of /etc/passwd, nullopt when no line names one.
std::optional<std::string> HomeInPasswd(std::string_view passwd, unsigned userId);

// The text rules are ReadIniValue's and SetIniValue's (platform/ini_text.h); this is the file.
class TIniFile {
public:
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // The stored text (at most 255 characters), or defaultValue when the section or key is
    // missing. Section and key names match without regard to case. A file that is missing or
    // cannot be read (a directory, a FIFO, no permission) gives the default; nothing waits
    // for a FIFO.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;

    // Sets the value as SetIniValue sets it. When that leaves the file's bytes as they are,
    // nothing is written, locked or created. Otherwise, under an exclusive lock on the hidden
    // file ".TORVEX.INI.lock" beside it (so that two writers cannot revert each other's
    // change), the file is read again, changed and replaced as a whole: a new file beside it,
    // synced to the disk, renamed over it, with the old file's permissions. Makes the file's
    // folder as needed. A settings file that is a link stays one; the file it points to is
    // replaced. A failed write leaves the file as it was. A file that is there but cannot be
    // read is never replaced. Throws EInOutError("Unable to write to <path>", reason).
    void WriteString(const std::string& section, const std::string& key, const std::string& value);

private:
    std::string path_;
};

} // namespace platform

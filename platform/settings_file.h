// TIniFile: reading and writing values of a Windows-style settings file (TORVEX.INI).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// ${XDG_CONFIG_HOME:-$HOME/.config}/torvex/TORVEX.INI; without HOME, the home folder of the
// effective user in /etc/passwd, and "." when that has none either.
std::string DefaultSettingsPath();

// The home folder of the user in the text of /etc/passwd, nullopt when no line names one.
std::optional<std::string> HomeInPasswd(std::string_view passwd, unsigned userId);

// Reading values of a settings file, from the file itself or from one read of it kept.
class TIniReader {
public:
    // The stored text (at most 255 characters), or defaultValue when the section or key is
    // missing. Section and key names match without regard to case. A file that is missing or
    // cannot be read (a directory, a FIFO, no permission) gives the default; nothing waits
    // for a FIFO.
    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& defaultValue) const = 0;

protected:
    ~TIniReader() = default;
};

// The entries of a settings file as one read of it found them: a run that needs several
// values reads the file once.
class TIniSnapshot final : public TIniReader {
public:
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;

    // Whether the text holds the value already: TIniFile::WriteString of it would find the
    // bytes as they are and write nothing.
    bool Holds(const std::string& section, const std::string& key, const std::string& value) const;

private:
    friend class TIniFile;
    explicit TIniSnapshot(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

// The text rules are ReadIniValue's and SetIniValue's (platform/ini_text.h); this is the file.
class TIniFile final : public TIniReader {
public:
    explicit TIniFile(std::string path);

    const std::string& FileName() const { return path_; }

    // Reads the file on every call.
    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const override;

    // The file's entries now, for several reads; a missing file or one that cannot be read
    // holds none.
    TIniSnapshot Snapshot() const;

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

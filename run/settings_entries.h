// The entries of TORVEX.INI with their defaults, declared once for the run and the dialog.
#pragma once

#include <array>
#include <string_view>

namespace settings {

inline constexpr std::string_view kNotInstalled = "Not Installed";

struct TEntry {
    std::string_view Section;
    std::string_view Key;
    std::string_view Default;
};

inline constexpr TEntry Pov2MdlPath{"Path", "POV2MDLPath", kNotInstalled};
inline constexpr TEntry ThreeDto3DPath{"Path", "3DTO3DPath", kNotInstalled};
// "1" scene output, "0" mesh output.
inline constexpr TEntry OutputType{"Type", "POV", "1"};
inline constexpr TEntry TranslateTarget{"Translate", "RAWto", "LWO"};

} // namespace settings

// The output kind the setup dialog chooses, and the translate targets of the RAW converter:
// each fact in one table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

// In the order of the "Output" group's items.
enum class TOutputKind { Scene, Mesh };

// The output format word of each kind.
constexpr std::string_view FormatWord(TOutputKind kind)
{
    return kind == TOutputKind::Scene ? "pov" : "raw";
}

// Type, POV in TORVEX.INI: exactly "0" is mesh output; any other text, or none, scene output.
constexpr std::string_view StoredText(TOutputKind kind)
{
    return kind == TOutputKind::Mesh ? "0" : "1";
}
constexpr TOutputKind OutputKindFromStored(std::string_view text)
{
    return text == "0" ? TOutputKind::Mesh : TOutputKind::Scene;
}

struct TTranslateTarget {
    std::string_view Stored;       // Translate, RAWto in TORVEX.INI
    std::string_view Label;        // the setup dialog's item
    std::string_view CliWord;      // torvex-cli --translate
    std::string_view ConverterArg; // 3DTO3D's target code; empty starts no converter
};

// In the order of the "Translate" group's items.
inline constexpr std::array<TTranslateTarget, 4> kTranslateTargets = {{
    {"LWO", "Lightwave", "lightwave", "14"},
    {"3DS", "3DStudio", "3dstudio", "7"},
    {"UDO", "UDO", "udo", "8"},
    {"RAWonly", "none", "none", ""},
}};

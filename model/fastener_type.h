// The five fastener types and the one table of what each type letter means.
#pragma once

#include <array>
#include <optional>
#include <string_view>

enum class TFastenerType { HexBolt, SocketBolt, Nut, Washer, SlottedBolt };

struct TFastenerTypeInfo {
    TFastenerType Type;
    char Letter;
    std::string_view SceneWord; // the word of the scene's description line, with its blank
    std::string_view Words;     // the type in words, for reports and manifests
    bool HasShaft;
    int Genus; // of the closed solid: bolts have no hole, nuts and washers one
};

// In the order of the type choices, which is the order of kTypeLetters.
inline constexpr std::array<TFastenerTypeInfo, 5> kFastenerTypes = {{
    {TFastenerType::HexBolt, 'B', "Bolt ", "bolt with hexagon head", true, 0},
    {TFastenerType::SocketBolt, 'I', "Bolt /I ", "bolt with hexagon socket", true, 0},
    {TFastenerType::Nut, 'M', "Nut ", "hexagon nut", false, 1},
    {TFastenerType::Washer, 'W', "Washer ", "washer", false, 1},
    {TFastenerType::SlottedBolt, 'S', "Bolt /S ", "bolt with slotted head", true, 0},
}};

constexpr const TFastenerTypeInfo& TypeInfo(TFastenerType type)
{
    return kFastenerTypes[static_cast<std::size_t>(type)];
}

constexpr std::optional<TFastenerType> TypeFromLetter(char letter)
{
    for (const auto& info : kFastenerTypes)
        if (info.Letter == letter)
            return info.Type;
    return std::nullopt;
}

constexpr bool HasShaft(TFastenerType type)
{
    return TypeInfo(type).HasShaft;
}

// The scene writer: the POV-Ray text of a fastener appended to a line list, and the texture
// include file's lines made from the template's; free functions of the fastener's data.
#pragma once

#include "base/string_list.h"
#include "model/fastener.h"

#include <string>
#include <string_view>
#include <vector>

namespace scene {

// The template the texture include file is made from; it lies beside the program.
inline constexpr std::string_view kTemplateName = "TEX_.INC";
// What a template too short for the fastener, or one that cannot be read, is reported as.
inline constexpr const char* kTemplateMissing = "Texture include file is missing...";

// The seven lines every scene starts with; `date` is today's short date.
void WriteHeader(TStringList& text, std::string_view date);
// The rest of the scene after the header: the description and include lines, the parts, the
// composite declaration and the final object line.
void WriteSceneBody(TStringList& text, const TFastener& fastener);

void WriteShaft(TStringList& text, const TFastener& fastener);
void WriteHeads(TStringList& text, const TFastener& fastener);
// The half-space of flat i, at i * 60 degrees.
void WriteHexFlat(TStringList& text, const TFastener& fastener, int i);
void WriteWasher(TStringList& text, const TFastener& fastener);

// The texture include file's lines, built from the template's lines; throws
// std::runtime_error(kTemplateMissing) when the template is too short.
std::vector<std::string> TextureIncludeLines(const TFastener& fastener,
                                             std::vector<std::string> templateLines);

} // namespace scene

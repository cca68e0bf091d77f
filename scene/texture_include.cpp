// WriteTextureInclude: the texture include file Name.INC, made from the template TEX_.INC.
#include "model/bolt_obj.h"
#include "platform/platform.h"
#include "scene/number_format.h"
#include "scene/thread_values.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

const char* const MissingMessage = "Texture include file is missing...";

// The template's lines 1 to 27 serve threaded fasteners only; its lines 13 and 14 set the
// thread texture's scale and rotation.
constexpr std::size_t ThreadPartLines = 27;
constexpr std::size_t ScaleLineIndex = 13; // 0-based, once the comment line is on top

struct TThreadFit {
    float Scale;
    float Tilt;
};

// The thread texture sits inside the scaled cylinder and is stretched with it, so the pitch is
// divided by the height the threaded body is scaled to. The tilt is half the lead angle.
TThreadFit ThreadFit(const TFastenerRecord& dims, char typeLetter)
{
    const bool nut = typeLetter == 'M';
    const double height =
        nut ? static_cast<double>(dims.HeadHeight) : dims.Length - TipHeight(dims);
    const double diameter = nut ? dims.CoreDiameter : dims.Diameter;
    // A bolt exactly as long as its tip chamfer has no threaded surface to fit: the plain scale
    // keeps the include file valid POV-Ray text rather than writing an infinity.
    const float scale = height == 0.0 ? 1.0f : static_cast<float>(dims.Pitch / height);
    const float tilt = static_cast<float>(std::atan(dims.Pitch / (std::numbers::pi * diameter)) *
                                          90.0 / std::numbers::pi);
    return {scale, tilt};
}

} // namespace

std::vector<std::string> TBoltObj::TextureIncludeLines(std::vector<std::string> templateLines) const
{
    std::vector<std::string> lines = std::move(templateLines);
    lines.insert(lines.begin(), "// Include texture file for " + Name + ".POV");
    if (TypeLetter == 'W') {
        // A washer has no thread: the comment line, then the template from its line 28 on.
        if (lines.size() < ThreadPartLines + 1)
            throw std::runtime_error(MissingMessage);
        lines.erase(lines.begin() + 1, lines.begin() + 1 + ThreadPartLines);
        return lines;
    }
    if (lines.size() < ScaleLineIndex + 2)
        throw std::runtime_error(MissingMessage);
    const TThreadFit fit = ThreadFit(Dims, TypeLetter);
    lines[ScaleLineIndex] = "     scale     " + FormatVector(1, 1, fit.Scale);
    lines[ScaleLineIndex + 1] = "     rotate    " + FormatVector(fit.Tilt, fit.Tilt, 0);
    return lines;
}

void TBoltObj::WriteTextureInclude()
{
    // Whatever fails here, the user learns only that the include file could not be made; the
    // scene file saved before stays.
    try {
        // Without a known program directory the bare name would find a TEX_.INC in the
        // current directory, which is not the program's template.
        if (!ProgramDirectory.starts_with('/'))
            throw std::runtime_error(MissingMessage);
        std::vector<std::string> lines =
            TextureIncludeLines(platform::ReadLinesFile(ProgramDirectory + "TEX_.INC"));
        platform::WriteLinesFile(Name + ".INC", lines);
    } catch (const std::exception&) {
        throw std::runtime_error(MissingMessage);
    }
}

// ReadTemplateLines: TEX_.INC read from the program directory.
#include "run/template_file.h"

#include "platform/platform.h"
#include "scene/scene_writer.h"

#include <stdexcept>

std::vector<std::string> ReadTemplateLines(const std::string& programDirectory)
{
    if (!programDirectory.starts_with('/'))
        throw std::runtime_error(scene::kTemplateMissing);
    try {
        return platform::ReadLinesFile(programDirectory + std::string(scene::kTemplateName));
    } catch (const platform::EInOutError&) {
        throw std::runtime_error(scene::kTemplateMissing);
    }
}

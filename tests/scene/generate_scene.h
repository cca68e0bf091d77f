// Test helper: one scene output made in memory, as a run makes it: header with the version
// line, the scene, and the include file from the template in data/.
#pragma once

#include "formats/output_format.h"
#include "model/fastener.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

inline const std::string FixedDate = "24.05.1996";

struct TSceneFiles {
    std::vector<std::string> Lines; // the scene text the main window shows
    std::string Scene;              // the bytes of Name.POV
    std::string Include;            // the bytes of Name.INC
};

inline TSceneFiles GenerateScene(const TFastener& fastener)
{
    TOutputContext context;
    context.Date = FixedDate;
    context.TemplateLines = platform::ReadLinesFile(SourceDir() + "data/TEX_.INC");
    TOutput output = FindOutputFormat("pov")->Make(fastener, context);
    return {output.Text, output.Files.at(0).Bytes, output.Files.at(1).Bytes};
}

// A fastener of the table at a length.
inline TSceneFiles GenerateScene(const std::string& name, float length)
{
    return GenerateScene(MakeFastener(*FindFastener(name), length));
}

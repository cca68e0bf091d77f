// The POV-Ray scene output: Name.POV and its texture include file Name.INC.
#include "base/string_list.h"
#include "formats/output_format.h"
#include "model/version.h"
#include "scene/scene_writer.h"

namespace {

TOutput MakePov(const TFastener& fastener, const TOutputContext& context)
{
    TStringList text;
    scene::WriteHeader(text, context.Date);
    text.Insert(2, kSceneVersionLine);
    scene::WriteSceneBody(text, fastener);
    TOutput output;
    output.Files.push_back({fastener.Name + ".POV", text.Text()});
    output.Files.push_back({fastener.Name + ".INC",
                            CrLfText(scene::TextureIncludeLines(fastener, context.TemplateLines))});
    output.Text = text.Lines();
    return output;
}

} // namespace

extern const TOutputFormat kPovFormat = {
    "pov", "POV-Ray scene", ".POV", true, true, true, MakePov,
};

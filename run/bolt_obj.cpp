// TBoltObj's construction, selection and derived values, and its writer operations, which
// hand the selection to the writers as data.
#include "run/bolt_obj.h"

#include "formats/output_format.h"
#include "platform/platform.h"
#include "run/template_file.h"
#include "scene/scene_writer.h"

#include <cassert>
#include <cmath>

TBoltObj::TBoltObj()
    : Dims(DimensionTable.front()), Name(DimensionTable.front().Name),
      ProgramDirectory(platform::ProgramDirectory()), Today(&platform::ShortDate)
{
    ComputeDerived();
}

void TBoltObj::SelectFastener(const std::string& name, float length, bool rawOutput)
{
    Name = name;
    RawOutput = rawOutput;
    TypeLetter = name.empty() ? '\0' : name.back();
    // A name without a record keeps the dimensions of the previous selection.
    if (const TFastenerRecord* record = FindFastener(name))
        Dims = *record;
    Dims.Length = length;
    ComputeDerived();
}

void TBoltObj::ComputeDerived()
{
    const TDerivedValues derived = DeriveValues(Dims);
    ChamferRise = derived.ChamferRise;
    // Only washers have no hexagon; their other three values stay as they were.
    if (std::fabs(ChamferRise) < 0.001f)
        return;
    ChamferScale = derived.ChamferScale;
    CornerRadius = derived.CornerRadius;
    RimRadius = derived.RimRadius;
}

void TBoltObj::FillLengths(TStringList& list, int sizeNumber)
{
    list.Clear();
    for (const std::string& length : LengthTexts(sizeNumber))
        list.Add(length);
}

TFastener TBoltObj::Selected() const
{
    const std::optional<TFastenerType> type = TypeFromLetter(TypeLetter);
    assert(type && "the writers know only the five type letters");
    return {Dims, Name, *type, {ChamferScale, ChamferRise, CornerRadius, RimRadius}};
}

void TBoltObj::WriteHeader()
{
    if (RawOutput) {
        Add(Name);
        return;
    }
    scene::WriteHeader(*this, Today());
}

void TBoltObj::Generate()
{
    if (RawOutput) {
        WriteRaw();
        return;
    }
    const TFastener fastener = Selected();
    scene::WriteSceneBody(*this, fastener);
    const std::vector<std::string> include =
        TextureIncludeLines(ReadTemplateLines(ProgramDirectory));
    platform::WriteOutputFiles("", {{Name + ".POV", Text()}, {Name + ".INC", CrLfText(include)}});
}

void TBoltObj::WriteShaft()
{
    scene::WriteShaft(*this, Selected());
}

void TBoltObj::WriteHeads()
{
    scene::WriteHeads(*this, Selected());
}

void TBoltObj::WriteHexFlat(int i)
{
    scene::WriteHexFlat(*this, Selected(), i);
}

void TBoltObj::WriteWasher()
{
    scene::WriteWasher(*this, Selected());
}

std::vector<std::string> TBoltObj::TextureIncludeLines(std::vector<std::string> templateLines) const
{
    return scene::TextureIncludeLines(Selected(), std::move(templateLines));
}

void TBoltObj::WriteRaw()
{
    TOutputContext context;
    platform::WriteOutputFiles("", FindOutputFormat("raw")->Make(Selected(), context).Files);
}

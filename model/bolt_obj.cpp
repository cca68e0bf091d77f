// TBoltObj's construction, selection and derived values.
#include "model/bolt_obj.h"

#include "platform/platform.h"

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

double TBoltObj::SafeTan(double x)
{
    double c = std::cos(x);
    if (std::fabs(c) < 0.001)
        return 32767.0;
    return std::sin(x) / c;
}

void TBoltObj::FillLengths(TStringList& list, int sizeNumber)
{
    list.Clear();
    const TLengthWindow* window = FindLengthWindow(sizeNumber);
    if (window == nullptr)
        return;
    for (int i = window->FirstIndex; i <= window->LastIndex; ++i)
        list.Add(std::to_string(LengthList[static_cast<std::size_t>(i)]));
}

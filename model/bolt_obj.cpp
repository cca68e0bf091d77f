// TBoltObj's construction, selection and derived values.
#include "model/bolt_obj.h"

#include "platform/platform.h"

#include <cmath>
#include <numbers>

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
    const long double angle = static_cast<float>(std::numbers::pi / 6.0);
    const long double sine = std::sin(angle);
    const long double cosine = std::cos(angle);

    ChamferRise = static_cast<float>(sine * (0.5L * Dims.KeyWidth) / cosine);
    // Only washers have no hexagon, and no washer output reads the other three.
    if (std::fabs(ChamferRise) < 0.001f)
        return;
    ChamferScale =
        static_cast<float>((static_cast<long double>(ChamferRise) + Dims.HeadHeight + 1.0L) *
                           Dims.KeyWidth / (2.0L * ChamferRise));
    CornerRadius = static_cast<float>(0.495L * Dims.KeyWidth / cosine);
    RimRadius = static_cast<float>(0.5L * Dims.HeadDiameter - Dims.ExtraSize);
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

// DeriveValues and MakeFastener: a record turned into the data every writer reads.
#include "model/fastener.h"

#include <cassert>
#include <cmath>
#include <numbers>

TDerivedValues DeriveValues(const TFastenerRecord& dims)
{
    const long double angle = static_cast<float>(std::numbers::pi / 6.0);
    const long double sine = std::sin(angle);
    const long double cosine = std::cos(angle);

    TDerivedValues derived;
    derived.ChamferRise = static_cast<float>(sine * (0.5L * dims.KeyWidth) / cosine);
    // Only washers have no hexagon, and no washer output reads the other three.
    if (std::fabs(derived.ChamferRise) < 0.001f)
        return derived;
    derived.ChamferScale = static_cast<float>(
        (static_cast<long double>(derived.ChamferRise) + dims.HeadHeight + 1.0L) * dims.KeyWidth /
        (2.0L * derived.ChamferRise));
    derived.CornerRadius = static_cast<float>(0.495L * dims.KeyWidth / cosine);
    derived.RimRadius = static_cast<float>(0.5L * dims.HeadDiameter - dims.ExtraSize);
    return derived;
}

TFastener MakeFastener(const TFastenerRecord& record, float length)
{
    const std::string_view name = record.NameView();
    assert(!name.empty() && TypeFromLetter(name.back()));
    TFastener fastener{record, std::string(name), *TypeFromLetter(name.back()), {}};
    fastener.Dims.Length = length;
    fastener.Derived = DeriveValues(fastener.Dims);
    return fastener;
}

double SafeTan(double x)
{
    const double c = std::cos(x);
    if (std::fabs(c) < 0.001)
        return 32767.0;
    return std::sin(x) / c;
}

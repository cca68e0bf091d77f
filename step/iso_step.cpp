// The exact solid of each ISO standard drawn so far, checked, inside the product's file.
#include "solid/solid_error.h"
#include "standard/iso_standards.h"
#include "step/brep_entities.h"
#include "step/iso_breps.h"
#include "step/iso_step_file.h"
#include "step/step_product.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using TIsoBrepBuilder = TBrep (*)(const TIsoPart& part);

struct TIsoBrepRow {
    TIsoStandardId Standard;
    TIsoBrepBuilder Build;
};

constexpr auto kBuilders = std::to_array<TIsoBrepRow>({
    {TIsoStandardId::Iso4014, BuildIsoHexScrewBrep},
    {TIsoStandardId::Iso4017, BuildIsoHexScrewBrep},
    {TIsoStandardId::Iso4762, BuildIsoSocketScrewBrep},
    {TIsoStandardId::Iso4032, BuildIsoHexNutBrep},
    {TIsoStandardId::Iso7089, BuildIsoWasherBrep},
    {TIsoStandardId::Iso7090, BuildIsoWasherBrep},
    {TIsoStandardId::Iso7093, BuildIsoWasherBrep},
    {TIsoStandardId::Iso4161, BuildIsoFlangeNutBrep},
    {TIsoStandardId::Iso4162, BuildIsoFlangeScrewBrep},
    {TIsoStandardId::Iso10642, BuildIsoCountersunkScrewBrep},
    {TIsoStandardId::Iso7380, BuildIsoButtonHeadScrewBrep},
    {TIsoStandardId::Iso4026, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4027, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4028, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4029, BuildIsoSetScrewBrep},
    {TIsoStandardId::Din976, BuildIsoThreadedRodBrep},
});

TIsoBrepBuilder FindBuilder(const TIsoPart& part)
{
    for (const TIsoBrepRow& row : kBuilders)
        if (row.Standard == part.Standard->Id)
            return row.Build;
    return nullptr;
}

} // namespace

double IsoChamferRadiusPerHeight()
{
    return 1.0 / std::tan(std::numbers::pi / 6.0);
}

bool HasIsoBrep(const TIsoPart& part)
{
    return FindBuilder(part) != nullptr;
}

TBrep BuildIsoBrep(const TIsoPart& part)
{
    const TIsoBrepBuilder build = FindBuilder(part);
    if (build == nullptr)
        throw ESolidError(IsoFileStem(part),
                          "no exact STEP solid of " + part.Standard->SpacedCode() + " yet");
    const TBrep brep = build(part);
    if (const std::optional<std::string> fault = FindTopologyFault(brep))
        throw ESolidError(IsoFileStem(part), "the exact solid " + *fault);
    return brep;
}

bool HasExactIsoStep(const TIsoPart& part)
{
    return HasIsoBrep(part);
}

void WriteExactIsoStep(const TIsoPart& part, const TStepProduct& product, TByteSink& sink)
{
    const TBrep brep = BuildIsoBrep(part);
    TStepWriter out(sink);
    WriteStepFile(out, product, TShapeKind::Exact,
                  [&] { return WriteBrepEntities(out, brep, product.Name); });
}

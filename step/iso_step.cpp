// The exact solid of each ISO standard drawn so far, checked, inside the product's file.
#include "solid/solid_error.h"
#include "standard/iso_standards.h"
#include "step/brep_entities.h"
#include "step/iso_breps.h"
#include "step/iso_step_file.h"
#include "step/step_product.h"

#include <array>
#include <cassert>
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
    {TIsoStandardId::Iso1207, BuildIsoCheeseScrewBrep},
    {TIsoStandardId::Iso10642, BuildIsoCountersunkScrewBrep},
    {TIsoStandardId::Iso7380, BuildIsoButtonHeadScrewBrep},
    {TIsoStandardId::Iso4026, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4027, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4028, BuildIsoSetScrewBrep},
    {TIsoStandardId::Iso4029, BuildIsoSetScrewBrep},
    {TIsoStandardId::Din976, BuildIsoThreadedRodBrep},
});

// The standards whose parts have several bodies, each body's solid in the mesh solid's order.
using TIsoBodyBrepsBuilder = std::vector<TBrep> (*)(const TIsoPart& part);

struct TIsoBodyBrepsRow {
    TIsoStandardId Standard;
    TIsoBodyBrepsBuilder Build;
};

constexpr auto kBodyBuilders = std::to_array<TIsoBodyBrepsRow>({
    {TIsoStandardId::Iso7040, BuildIsoNylocNutBreps},
});

TIsoBrepBuilder FindBuilder(const TIsoPart& part)
{
    for (const TIsoBrepRow& row : kBuilders)
        if (row.Standard == part.Standard->Id)
            return row.Build;
    return nullptr;
}

TIsoBodyBrepsBuilder FindBodyBuilder(const TIsoPart& part)
{
    for (const TIsoBodyBrepsRow& row : kBodyBuilders)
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
    return FindBuilder(part) != nullptr || FindBodyBuilder(part) != nullptr;
}

std::vector<TBrep> BuildIsoBreps(const TIsoPart& part)
{
    std::vector<TBrep> breps;
    if (const TIsoBrepBuilder build = FindBuilder(part))
        breps.push_back(build(part));
    else if (const TIsoBodyBrepsBuilder buildBodies = FindBodyBuilder(part))
        breps = buildBodies(part);
    else
        throw ESolidError(IsoFileStem(part),
                          "no exact STEP solid of " + part.Standard->SpacedCode() + " yet");
    for (std::size_t b = 0; b < breps.size(); ++b) {
        const std::optional<std::string> fault = FindTopologyFault(breps[b]);
        if (!fault)
            continue;
        const std::string body = breps.size() > 1 ? " of body " + std::to_string(b + 1) : "";
        throw ESolidError(IsoFileStem(part), "the exact solid" + body + " " + *fault);
    }
    return breps;
}

TBrep BuildIsoBrep(const TIsoPart& part)
{
    std::vector<TBrep> breps = BuildIsoBreps(part);
    if (breps.size() != 1)
        throw ESolidError(IsoFileStem(part), "the part has " + std::to_string(breps.size()) +
                                                 " bodies, not one exact solid");
    return std::move(breps.front());
}

bool HasExactIsoStep(const TIsoPart& part)
{
    return HasIsoBrep(part);
}

void WriteExactIsoStep(const TIsoPart& part, const TStepProduct& product, TByteSink& sink)
{
    const std::vector<TBrep> breps = BuildIsoBreps(part);
    assert(product.BodyNames.empty() || product.BodyNames.size() == breps.size());
    TStepWriter out(sink);
    WriteStepFile(out, product, TShapeKind::Exact, [&] {
        std::vector<TStepRef> solids;
        for (std::size_t b = 0; b < breps.size(); ++b)
            solids.push_back(WriteBrepEntities(
                out, breps[b], product.BodyNames.empty() ? product.Name : product.BodyNames[b]));
        return solids;
    });
}

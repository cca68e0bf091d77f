// BuildIsoBodies: one builder for each standard, in the order of TIsoStandardId.
#include "solid/iso/iso_solid.h"

#include "solid/iso/iso_more_solids.h"
#include "solid/iso/iso_solids.h"
#include "solid/mesh_measures.h"
#include "solid/solid_error.h"
#include "thread/threaded_run.h"

#include <array>

namespace {

using TBodies = std::vector<TMesh>;
using TIsoBuilder = TBodies (*)(const TIsoPart& part, const TSolidOptions& options,
                                const std::optional<TResolvedThread>& thread);

// A washer has no thread to build.
template <TMesh (*Build)(const TIsoPart&, int)>
TBodies Plain(const TIsoPart& part, const TSolidOptions& options,
              const std::optional<TResolvedThread>&)
{
    return {Build(part, options.Segments)};
}

template <TMesh (*Build)(const TIsoPart&, const TSolidOptions&)>
TBodies WithHooks(const TIsoPart& part, const TSolidOptions& options,
                  const std::optional<TResolvedThread>&)
{
    return {Build(part, options)};
}

template <TMesh (*Build)(const TIsoPart&, int, const TRunMaker&)>
TBodies Headless(const TIsoPart& part, const TSolidOptions& options,
                 const std::optional<TResolvedThread>& thread)
{
    return {Build(part, options.Segments, thread ? ThreadedRunMaker(*thread) : TRunMaker{})};
}

TBodies Nyloc(const TIsoPart& part, const TSolidOptions& options,
              const std::optional<TResolvedThread>&)
{
    TNylocBodies bodies = BuildIsoNylocNut(part, options);
    TBodies both;
    both.push_back(std::move(bodies.Metal));
    both.push_back(std::move(bodies.Ring));
    return both;
}

struct TIsoBuilderRow {
    TIsoStandardId Standard;
    TIsoBuilder Build;
};

constexpr auto kBuilders = std::to_array<TIsoBuilderRow>({
    {TIsoStandardId::Iso4014, WithHooks<BuildIsoHexScrewWith>},
    {TIsoStandardId::Iso4017, WithHooks<BuildIsoHexScrewWith>},
    {TIsoStandardId::Iso4762, WithHooks<BuildIsoSocketScrewWith>},
    {TIsoStandardId::Iso1207, WithHooks<BuildIsoCheeseScrewWith>},
    {TIsoStandardId::Iso4032, WithHooks<BuildIsoHexNutWith>},
    {TIsoStandardId::Iso7089, WithHooks<BuildIsoWasherWith>},
    {TIsoStandardId::Iso7090, WithHooks<BuildIsoWasherWith>},
    {TIsoStandardId::Iso10642, WithHooks<BuildIsoCountersunkScrew>},
    {TIsoStandardId::Iso7380, WithHooks<BuildIsoButtonHeadScrew>},
    {TIsoStandardId::Iso4026, Headless<BuildIsoSetScrew>},
    {TIsoStandardId::Iso4027, Headless<BuildIsoSetScrew>},
    {TIsoStandardId::Iso4028, Headless<BuildIsoSetScrew>},
    {TIsoStandardId::Iso4029, Headless<BuildIsoSetScrew>},
    {TIsoStandardId::Iso7040, Nyloc},
    {TIsoStandardId::Iso4161, WithHooks<BuildIsoFlangeNut>},
    {TIsoStandardId::Iso4162, WithHooks<BuildIsoFlangeBolt>},
    {TIsoStandardId::Din976, Headless<BuildIsoThreadedRod>},
    {TIsoStandardId::Iso7093, Plain<BuildIsoLargeWasher>},
});

} // namespace

std::vector<TMesh> BuildIsoBodies(const TIsoPart& part, const TSolidOptions& options,
                                  const std::optional<TResolvedThread>& thread)
{
    for (const TIsoBuilderRow& row : kBuilders)
        if (row.Standard == part.Standard->Id && row.Build != nullptr)
            return row.Build(part, options, thread);
    throw ESolidError(IsoFileStem(part), "no solid of " + part.Standard->SpacedCode() + " yet");
}

int IsoBodyCount(const TIsoPart& part)
{
    return part.Standard->Id == TIsoStandardId::Iso7040 ? 2 : 1;
}

double IsoBodyDensity(const TIsoPart& part, std::size_t body)
{
    // BuildIsoNylocNut's bodies: the metal nut, then the ring.
    return part.Standard->Id == TIsoStandardId::Iso7040 && body == 1 ? kPolyamideDensity
                                                                     : kSteelDensity;
}

TMesh BuildIsoSolid(const TIsoPart& part, const TSolidOptions& options)
{
    return BuildIsoBodies(part, options, std::nullopt).front();
}

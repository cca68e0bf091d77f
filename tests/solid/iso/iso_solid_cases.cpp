// Every size of a standard; screws at both ends of their window and between two lengths; the
// threaded parts at both ends with each pitch.
#include "iso_solid_cases.h"

#include "thread/iso_thread.h"

#include <algorithm>
#include <span>

namespace {

// The standards solid/iso/iso_solids.h builds.
constexpr TIsoStandardId kBuiltStandards[] = {TIsoStandardId::Iso4014, TIsoStandardId::Iso4017,
                                              TIsoStandardId::Iso4762, TIsoStandardId::Iso1207,
                                              TIsoStandardId::Iso4032, TIsoStandardId::Iso7089,
                                              TIsoStandardId::Iso7090};

// The cases of each standard in turn.
std::vector<TIsoSolidCase> CasesOf(std::span<const TIsoStandardId> ids)
{
    std::vector<TIsoSolidCase> cases;
    for (const TIsoStandardId id : ids)
        for (auto& solidCase : IsoSolidCases(id))
            cases.push_back(std::move(solidCase));
    return cases;
}

std::string LabelOf(const TIsoPart& part)
{
    std::string label = IsoFileStem(part);
    std::replace_if(
        label.begin(), label.end(), [](char c) { return c == '-' || c == '.'; }, '_');
    return label;
}

} // namespace

std::vector<TIsoSolidCase> IsoSolidCases(TIsoStandardId id)
{
    const TIsoStandard& standard = IsoStandard(id);
    std::vector<TIsoSolidCase> cases;
    const auto add = [&](int size, std::optional<double> length) {
        const TIsoPart part = MakeIsoPart(standard, size, length);
        cases.push_back({part, LabelOf(part)});
    };
    for (int size : standard.Sizes) {
        if (const TSizeLengths* window = FindIsoLengthWindow(standard, size)) {
            const std::vector<double> lengths = StandardLengths(standard, size);
            add(size, window->Shortest);
            add(size, window->Longest);
            if (lengths.size() > 2)
                add(size,
                    0.5 * (lengths[lengths.size() / 2 - 1] + lengths[lengths.size() / 2]) + 0.25);
        } else {
            add(size, std::nullopt);
        }
    }
    return cases;
}

std::vector<TIsoSolidCase> IsoSolidCasesOf(std::initializer_list<TIsoStandardId> ids)
{
    return CasesOf(ids);
}

std::vector<TIsoSolidCase> AllIsoSolidCases()
{
    return CasesOf(kBuiltStandards);
}

std::vector<TIsoSolidCase> MoreThreadedIsoSolidCases()
{
    return IsoSolidCasesOf({TIsoStandardId::Iso4161, TIsoStandardId::Iso4162,
                            TIsoStandardId::Iso10642, TIsoStandardId::Iso7380,
                            TIsoStandardId::Iso4026, TIsoStandardId::Iso4027,
                            TIsoStandardId::Iso4028, TIsoStandardId::Iso4029,
                            TIsoStandardId::Din976, TIsoStandardId::Iso7040});
}

std::vector<TIsoThreadCase> IsoThreadCases()
{
    std::vector<TIsoThreadCase> cases;
    for (const TIsoStandardId id : kBuiltStandards) {
        const TIsoStandard& standard = IsoStandard(id);
        if (standard.Kind == TIsoPartKind::Washer)
            continue;
        for (int size : standard.Sizes) {
            std::vector<std::optional<double>> lengths = {std::nullopt};
            if (const TSizeLengths* window = FindIsoLengthWindow(standard, size))
                lengths = {window->Shortest, window->Longest};
            const TSizePitches& pitches = *FindSizePitches(size);
            for (const std::optional<double> length : lengths) {
                const TIsoPart part = MakeIsoPart(standard, size, length);
                cases.push_back({part, {TPitchChoice::Coarse, 0.0}, LabelOf(part) + "_coarse"});
                for (const double fine : pitches.Fine) {
                    std::string label = LabelOf(part) + "_fine_" + std::to_string(fine);
                    label.erase(label.find_last_not_of('0') + 1);
                    if (label.back() == '.')
                        label.pop_back();
                    std::replace(label.begin(), label.end(), '.', '_');
                    cases.push_back({part, {TPitchChoice::Given, fine}, label});
                }
            }
        }
    }
    return cases;
}

TThreadOptions IsoThreadOptions(const TIsoThreadCase& threadCase, int segmentsPerTurn)
{
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    options.Pitch = threadCase.Pitch;
    options.SegmentsPerTurn = segmentsPerTurn;
    return options;
}

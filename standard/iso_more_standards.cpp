// The further standards' set screw points, shortest lengths, thread lengths and listings.
#include "standard/iso_more_standards.h"

#include "standard/listing_cells.h"

#include <cassert>

namespace {

using listing::LimitsText;
using listing::Number;
using listing::TRows;
using listing::WindowText;

TRows CountersunkRows(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "dk", "k", "s", "t min", "lengths"}};
    for (const auto& row : CountersunkHeadRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.HeadDiameter), Number(row.HeadHeight), Number(row.SocketWidth),
                        Number(row.SocketDepth), WindowText(standard, row.Size)});
    return rows;
}

TRows ButtonHeadRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "dk", "k", "dL", "rf", "s", "t min", "lengths"}};
    for (const auto& row : ButtonHeadRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.HeadDiameter), Number(row.HeadHeight), Number(row.TopDiameter),
                        Number(row.DomeRadius), Number(row.SocketWidth), Number(row.SocketDepth),
                        WindowText(standard, row.Size)});
    return rows;
}

// The point's own columns of each set screw standard.
TRows SetScrewRowsText(const TIsoStandard& standard, TSetScrewPoint point)
{
    TRows rows = {{"Size", "P", "s", "t short/long", "short to"}};
    switch (point) {
    case TSetScrewPoint::Flat:
        rows[0].insert(rows[0].end(), {"dp", "dp limits"});
        break;
    case TSetScrewPoint::Cone:
        rows[0].push_back("dt max");
        break;
    case TSetScrewPoint::Dog:
        rows[0].insert(rows[0].end(), {"dp", "dp limits", "z short", "z long"});
        break;
    case TSetScrewPoint::Cup:
        rows[0].insert(rows[0].end(), {"dz", "dz limits"});
        break;
    }
    rows[0].insert(rows[0].end(), {"shortest", "lengths"});
    for (const auto& row : SetScrewRows()) {
        std::vector<std::string> cells = {
            standard.SizeText(row.Size), Number(CoarsePitch(row.Size)), Number(row.SocketWidth),
            Number(row.SocketDepthShort) + "/" + Number(row.SocketDepthLong),
            Number(row.ShortUpTo)};
        switch (point) {
        case TSetScrewPoint::Flat:
            cells.insert(cells.end(),
                         {Number(row.PointDiameter.Middle()), LimitsText(row.PointDiameter)});
            break;
        case TSetScrewPoint::Cone:
            cells.push_back(Number(row.ConeTipDiameter));
            break;
        case TSetScrewPoint::Dog:
            cells.insert(cells.end(),
                         {Number(row.PointDiameter.Middle()), LimitsText(row.PointDiameter),
                          Number(row.DogLengthShort.Middle()), Number(row.DogLengthLong.Middle())});
            break;
        case TSetScrewPoint::Cup:
            cells.insert(cells.end(),
                         {Number(row.CupDiameter.Middle()), LimitsText(row.CupDiameter)});
            break;
        }
        cells.insert(cells.end(),
                     {Number(ShortestSetScrew(row, point)), WindowText(standard, row.Size)});
        rows.push_back(cells);
    }
    return rows;
}

TRows NylocNutRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "s", "h", "h limits", "m min", "dw min", "e min", "da"}};
    for (const auto& row : NylocNutRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.AcrossFlats), Number(row.Height.Middle()),
                        LimitsText(row.Height), Number(row.MetalHeight),
                        Number(row.BearingDiameter), Number(row.AcrossCornersMin),
                        Number(row.CountersinkDiameter.Middle())});
    return rows;
}

TRows FlangeNutRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "s", "m", "m limits", "dc max", "c min", "dw min", "e min", "da"}};
    for (const auto& row : FlangeNutRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.AcrossFlats), Number(row.Height.Middle()),
                        LimitsText(row.Height), Number(row.FlangeDiameter),
                        Number(row.FlangeThickness), Number(row.BearingDiameter),
                        Number(row.AcrossCornersMin), Number(row.CountersinkDiameter.Middle())});
    return rows;
}

TRows FlangeBoltRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "s", "k", "dc max", "c min", "dw min", "to head up to", "lengths"}};
    for (const auto& row : FlangeBoltRows())
        rows.push_back({standard.SizeText(row.Size), Number(CoarsePitch(row.Size)),
                        Number(row.AcrossFlats), Number(row.HeadHeight), Number(row.FlangeDiameter),
                        Number(row.FlangeThickness), Number(row.BearingDiameter),
                        Number(row.FullyThreadedMax), WindowText(standard, row.Size)});
    return rows;
}

TRows RodRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "P", "lengths"}};
    for (const auto& row : ThreadedRodRows())
        rows.push_back(
            {standard.SizeText(row.Size), Number(row.Pitch), WindowText(standard, row.Size)});
    return rows;
}

TRows LargeWasherRowsText(const TIsoStandard& standard)
{
    TRows rows = {{"Size", "d1", "d2", "h"}};
    for (const auto& row : LargeWasherRows())
        rows.push_back({standard.SizeText(row.Size), Number(row.InnerDiameter),
                        Number(row.OuterDiameter), Number(row.Thickness)});
    return rows;
}

} // namespace

std::optional<TSetScrewPoint> SetScrewPointOf(TIsoStandardId id)
{
    switch (id) {
    case TIsoStandardId::Iso4026:
        return TSetScrewPoint::Flat;
    case TIsoStandardId::Iso4027:
        return TSetScrewPoint::Cone;
    case TIsoStandardId::Iso4028:
        return TSetScrewPoint::Dog;
    case TIsoStandardId::Iso4029:
        return TSetScrewPoint::Cup;
    default:
        return std::nullopt;
    }
}

double ShortestIsoLength(const TIsoStandard& standard, int size)
{
    const std::optional<TSetScrewPoint> point = SetScrewPointOf(standard.Id);
    const TSetScrewRow* row = FindSetScrewRow(size);
    return point && row ? ShortestSetScrew(*row, *point) : 0.0;
}

std::optional<double> MoreIsoThreadLength(const TIsoStandard& standard, int size, double length)
{
    if (standard.Id != TIsoStandardId::Iso4162)
        return std::nullopt;
    const TFlangeBoltRow& row = *FindFlangeBoltRow(size);
    return length <= row.FullyThreadedMax ? length : Iso4014ThreadLength(size, length);
}

std::vector<std::vector<std::string>> MoreIsoTableRows(const TIsoStandard& standard)
{
    if (const std::optional<TSetScrewPoint> point = SetScrewPointOf(standard.Id))
        return SetScrewRowsText(standard, *point);
    switch (standard.Id) {
    case TIsoStandardId::Iso10642:
        return CountersunkRows(standard);
    case TIsoStandardId::Iso7380:
        return ButtonHeadRowsText(standard);
    case TIsoStandardId::Iso7040:
        return NylocNutRowsText(standard);
    case TIsoStandardId::Iso4161:
        return FlangeNutRowsText(standard);
    case TIsoStandardId::Iso4162:
        return FlangeBoltRowsText(standard);
    case TIsoStandardId::Din976:
        return RodRowsText(standard);
    case TIsoStandardId::Iso7093:
        return LargeWasherRowsText(standard);
    default:
        assert(false && "a standard of the first list");
        return {};
    }
}

std::string_view MoreIsoTableNote(TIsoStandardId id)
{
    switch (id) {
    case TIsoStandardId::Iso10642:
        return "dk is the theoretical maximum at the sharp edge of the 90 degree head, k its "
               "maximum; t is the standard's minimum; the length is measured over the head.";
    case TIsoStandardId::Iso7380:
        return "dk and k are the maximums; the dome of radius rf runs from the flat top of dL "
               "down to the side of dk; t is the standard's minimum.";
    case TIsoStandardId::Iso4026:
    case TIsoStandardId::Iso4028:
        return "dp and z are modelled at the middle of their limits; screws up to 'short to' "
               "have the shorter t and z; the point is chamfered at 90 degrees included.";
    case TIsoStandardId::Iso4027:
        return "dt is the standard's maximum; screws up to 'short to' have the shorter t and "
               "a cone of 120 degrees, longer ones 90 degrees.";
    case TIsoStandardId::Iso4029:
        return "dz is modelled at the middle of its limits; screws up to 'short to' have the "
               "shorter t and a point of 120 degrees, longer ones 90 degrees; the cup is a "
               "hollow cone of 120 degrees.";
    case TIsoStandardId::Iso7040:
        return "h is modelled at the middle of its limits; the metal part is threaded over m, "
               "the nylon ring above it has the basic minor diameter as its bore.";
    case TIsoStandardId::Iso4161:
        return "m and da are modelled at the middle of their limits; dc is the maximum, c the "
               "minimum at the flange's rim; plain form, not serrated.";
    case TIsoStandardId::Iso4162:
        return "k and dc are the maximums, c the minimum at the flange's rim; bolts up to the "
               "length in 'to head up to' are threaded to the head, longer ones for ISO 4014's "
               "b; plain form, not serrated.";
    case TIsoStandardId::Din976:
        return "Form A: threaded over the whole length, both ends chamfered at 45 degrees.";
    case TIsoStandardId::Iso7093:
        return "d1 is the minimum, d2 the maximum, both the nominal sizes; h is the middle of "
               "its limits.";
    default:
        return {};
    }
}

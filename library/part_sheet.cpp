// MakePartSheet: the table's row of the part, and its measures from the table and the solid.
#include "library/part_sheet.h"

#include "base/fixed_decimal.h"
#include "part/part_names.h"
#include "standard/iso_listing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <span>
#include <utility>

namespace {

// Upright faces are told apart by their direction to a ten-thousandth, and their planes by
// their distances from the axis: faces less than kDistanceGap apart lie in one plane, as far as
// single precision tells. A round surface's faces near a flat lie 0.3 µm or more from it.
constexpr double kDirectionStep = 1e-4;
constexpr double kDistanceGap = 2e-5;
// A face leans less than this (its normal's z over its length) to count as upright.
constexpr double kUprightSlope = 1e-5;

// Six directions 60° apart.
bool IsHexagon(const std::set<std::pair<long, long>>& directions)
{
    if (directions.size() != 6)
        return false;
    std::vector<double> angles;
    for (const auto& [x, y] : directions)
        angles.push_back(std::atan2(double(y), double(x)));
    std::sort(angles.begin(), angles.end());
    for (std::size_t i = 1; i < angles.size(); ++i)
        if (std::abs(angles[i] - angles[i - 1] - std::numbers::pi / 3.0) > 1e-3)
            return false;
    return true;
}

std::string RecordNumber(float value)
{
    return ShortFixedText(value, 4);
}

// The record's nine values under the names the dimension table gives them (torvex-cli --list).
std::vector<TDimensionCell> RecordCells(const TFastener& fastener)
{
    const TFastenerRecord& dims = fastener.Dims;
    return {{"Name", std::string(dims.NameView())},
            {"Diameter", RecordNumber(dims.Diameter)},
            {"HeadDiameter", RecordNumber(dims.HeadDiameter)},
            {"HeadHeight", RecordNumber(dims.HeadHeight)},
            {"Length", RecordNumber(dims.Length)},
            {"Pitch", RecordNumber(dims.Pitch)},
            {"KeyWidth", RecordNumber(dims.KeyWidth)},
            {"CoreDiameter", RecordNumber(dims.CoreDiameter)},
            {"EdgeSize", RecordNumber(dims.EdgeSize)},
            {"ExtraSize", RecordNumber(dims.ExtraSize)}};
}

// The size's row of the standard's table, under the table's headings.
std::vector<TDimensionCell> StandardCells(const TIsoStandard& standard, int size)
{
    const std::vector<std::vector<std::string>> rows = IsoTableCells(standard);
    std::vector<TDimensionCell> cells;
    const std::string sizeText = standard.SizeText(size);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].empty() || rows[r][0] != sizeText)
            continue;
        for (std::size_t i = 0; i < rows[r].size() && i < rows[0].size(); ++i)
            cells.push_back({rows[0][i], rows[r][i]});
    }
    return cells;
}

TPartMeasure Measure(std::string name, double value, std::string unit, TMeasureSource source,
                     const std::string& table)
{
    return {std::move(name), value, std::move(unit), source,
            source == TMeasureSource::Solid ? "the solid" : table};
}

std::string TableName(const std::optional<TIsoPart>& standard)
{
    return standard ? standard->Standard->SpacedCode() : "Torvex's table";
}

TPartSheet SheetOf(const TFastener& fastener, const std::optional<TIsoPart>& standard,
                   const std::string& grade)
{
    TPartSheet sheet;
    sheet.Table = TableName(standard);
    if (standard) {
        sheet.Title = IsoDesignation(*standard, grade);
        sheet.Source = standard->Standard->Source;
        sheet.Dimensions = StandardCells(*standard->Standard, standard->Size);
        sheet.Note = "Millimetres; values nominal unless said otherwise. " +
                     IsoTableNote(*standard->Standard);
    } else {
        sheet.Title = PartTitle(fastener);
        sheet.Dimensions = RecordCells(fastener);
        sheet.Note = "Millimetres, as torvex-cli --list gives the record; Length is the chosen "
                     "shaft length.";
    }
    return sheet;
}

} // namespace

std::vector<TPartMeasure> PartMeasures(const TPart& part)
{
    const std::string table = TableName(part.Standard);
    constexpr TMeasureSource solid = TMeasureSource::Solid;
    constexpr TMeasureSource fromTable = TMeasureSource::Table;
    const TMeshMeasures& measures = part.Solid.Measures();
    const TBoundingBox& box = measures.Box;
    const TFastenerTypeInfo& type = TypeInfo(part.Fastener.Type);
    std::vector<TPartMeasure> list;

    const THexagonWidths hexagons = MeasureHexagons(part.Solid.Mesh());
    if (hexagons.Outer)
        list.push_back(Measure("Across flats", *hexagons.Outer, "mm", solid, table));
    if (hexagons.Socket)
        list.push_back(Measure("Socket across flats", *hexagons.Socket, "mm", solid, table));
    if (type.HasShaft) {
        // Bolts stand with the bearing face under the head at z = 0, the shaft below it.
        if (box.Max.Z > 0.0f)
            list.push_back(Measure("Head height", box.Max.Z, "mm", solid, table));
        list.push_back(Measure("Length", -double(box.Min.Z), "mm", solid, table));
        const double length = part.Fastener.Dims.Length;
        // Torvex's bolts are threaded up to the bearing face.
        const double thread = part.Standard
                                  ? IsoThreadLength(*part.Standard->Standard, part.Standard->Size,
                                                    *part.Standard->Length)
                                  : length;
        list.push_back(Measure("Thread length", thread, "mm", fromTable, table));
    } else {
        list.push_back(Measure(type.Thread == TThreadPlace::Bore ? "Height" : "Thickness",
                               double(box.Max.Z) - box.Min.Z, "mm", solid, table));
    }
    if (type.Thread != TThreadPlace::None)
        list.push_back(Measure("Pitch", PartPitch(part), "mm", fromTable, table));
    list.push_back(Measure("Volume", measures.Volume, "mm³", solid, table));
    const std::span<const TBodyRange> bodies = part.Solid.Bodies();
    const bool allSteel = std::all_of(bodies.begin(), bodies.end(), [](const TBodyRange& body) {
        return body.Density == kSteelDensity;
    });
    list.push_back(Measure(allSteel ? "Mass (steel)" : "Mass (steel and nylon)", measures.Mass, "g",
                           solid, table));
    list.push_back(Measure("Triangles", double(measures.Triangles), "", solid, table));
    return list;
}

std::string TPartMeasure::Text() const
{
    std::string text;
    if (Unit == "g")
        text = FixedText(Value, 2, TZeroSign::NegativeValuesOnly);
    else if (Unit == "mm³")
        text = FixedText(Value, 1, TZeroSign::NegativeValuesOnly);
    else
        text = ShortFixedText(Value, Unit.empty() ? 0 : 3);
    return Unit.empty() ? text : text + " " + Unit;
}

THexagonWidths MeasureHexagons(const TMesh& mesh)
{
    // Each upright face by its signed distance from the axis (positive where it looks away
    // from the axis) and its direction.
    struct TUprightFace {
        double Distance;
        std::pair<long, long> Direction;
    };
    std::vector<TUprightFace> faces;
    for (const TTriangle& triangle : mesh.Triangles) {
        const TPoint3& a = mesh.Points[triangle.A];
        const TPoint3& b = mesh.Points[triangle.B];
        const TPoint3& c = mesh.Points[triangle.C];
        const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
        const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double across = std::hypot(nx, ny);
        if (across == 0.0 || std::abs(nz) > kUprightSlope * across)
            continue;
        const double dx = nx / across, dy = ny / across;
        const double sum = dx * (double(a.X) + b.X + c.X) + dy * (double(a.Y) + b.Y + c.Y);
        faces.push_back(
            {sum / 3.0, {std::lround(dx / kDirectionStep), std::lround(dy / kDirectionStep)}});
    }
    std::sort(faces.begin(), faces.end(),
              [](const TUprightFace& f, const TUprightFace& g) { return f.Distance < g.Distance; });

    // Faces a hair apart lie in one family of planes; a round surface's faces share a distance
    // too, in as many directions as it has segments.
    THexagonWidths widths;
    for (std::size_t first = 0; first < faces.size();) {
        std::size_t end = first + 1;
        while (end < faces.size() && faces[end].Distance - faces[end - 1].Distance < kDistanceGap)
            ++end;
        std::set<std::pair<long, long>> directions;
        double sum = 0.0;
        for (std::size_t i = first; i < end; ++i) {
            directions.insert(faces[i].Direction);
            sum += faces[i].Distance;
        }
        const double distance = sum / double(end - first);
        const double width = 2.0 * std::abs(distance);
        if (IsHexagon(directions) && width > kDistanceGap) {
            if (distance > 0.0 && (!widths.Outer || width > *widths.Outer))
                widths.Outer = width;
            if (distance < 0.0 && (!widths.Socket || width < *widths.Socket))
                widths.Socket = width;
        }
        first = end;
    }
    return widths;
}

TPartSheet MakePartSheet(const TPartRequest& request)
{
    return SheetOf(request.Fastener, request.Standard, request.Grade);
}

TPartSheet MakePartSheet(const TPart& part)
{
    TPartSheet sheet = SheetOf(part.Fastener, part.Standard, part.Grade);
    sheet.Measures = PartMeasures(part);
    return sheet;
}

// The meshes that close up face out of their material: their signed volume matches the solid's
// volume worked out from the dimensions, and neighbouring triangles agree on their winding.
#include "raw_text.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <numbers>
#include <set>

namespace {

constexpr double kPi = std::numbers::pi;

// The sum over the triangles of P1 . (P2 x P3) / 6: the enclosed volume when every triangle
// runs counterclockwise seen from outside, its negative when they all run the other way.
double SignedVolume(const std::vector<std::string>& lines)
{
    double volume = 0.0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto p = TriangleNumbers(lines[i]);
        const double cx = p[4] * p[8] - p[5] * p[7];
        const double cy = p[5] * p[6] - p[3] * p[8];
        const double cz = p[3] * p[7] - p[4] * p[6];
        volume += (p[0] * cx + p[1] * cy + p[2] * cz) / 6.0;
    }
    return volume;
}

// Edges that two triangles run the same way: a triangle wound against its neighbour. Vertices
// are compared by their text, with -0.0000 read as 0.0000; degenerate triangles are skipped.
std::size_t EdgesRunTwiceTheSameWay(const std::vector<std::string>& lines)
{
    std::set<std::pair<std::string, std::string>> edges;
    std::size_t twice = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string vertex[3];
        std::size_t start = 0;
        for (int v = 0; v < 3; ++v) {
            for (int k = 0; k < 3; ++k) {
                std::size_t end = lines[i].find("  ", start);
                std::string number = lines[i].substr(start, end - start);
                vertex[v] += (number == "-0.0000" ? "0.0000" : number) + " ";
                start = end == std::string::npos ? end : end + 2;
            }
        }
        if (vertex[0] == vertex[1] || vertex[1] == vertex[2] || vertex[2] == vertex[0])
            continue;
        for (int v = 0; v < 3; ++v)
            if (!edges.insert({vertex[v], vertex[(v + 1) % 3]}).second)
                ++twice;
    }
    return twice;
}

// The ring lost where an edge of a solid of revolution is rounded with radius e: by Pappus,
// 2 pi r A, with A = (1 - pi/4) e^2 the corner square outside the quarter circle and its
// centroid e / (6 (1 - pi/4)) from the rounding's centre, that is 0.2234 e in from the corner
// at radius cornerRadius. For the slotted head's corner of 94 degrees the square is near enough.
double RoundedEdgeLoss(double cornerRadius, double e)
{
    const double area = (1.0 - kPi / 4.0) * e * e;
    const double centroid = cornerRadius - e + e / (6.0 * (1.0 - kPi / 4.0));
    return 2.0 * kPi * centroid * area;
}

// A bolt shaft: the cylinder of the nominal diameter less the ring that its 45-degree tip
// chamfer cuts away (the cylinder of the chamfer's height less the cone frustum).
double ShaftVolume(const TFastenerRecord& dims)
{
    const double r = 0.5 * dims.Diameter, tip = 0.5 * dims.CoreDiameter, h = r - tip;
    const double frustum = kPi * h / 3.0 * (tip * tip + tip * r + r * r);
    return kPi * r * r * dims.Length - (kPi * r * r * h - frustum);
}

double WasherVolume(const TFastenerRecord& dims)
{
    const double outer = 0.5 * dims.HeadDiameter, hole = 0.5 * dims.Diameter;
    return kPi * (outer * outer - hole * hole) * dims.HeadHeight;
}

// The nut: the hexagon across flats KeyWidth with its corners cut by chords (each corner loses
// the kite between the ends of the flats and the cutting circle, 0.99 of the corner radius),
// times the height, less the bore of the core diameter and the two chamfers. A chamfer falls
// from nothing at the middle of a side to rise (sqrt(v^2 + c^2) / c - 1) at distance v along it
// (c the cutting radius, rise = tan 30 * KeyWidth / 2), and runs in to a circle of radius
// T = tan 30 (rise + HeadHeight + 1); it is taken as a wedge of half the mean fall over the
// face between the outline and that circle.
double NutVolume(const TFastenerRecord& dims)
{
    const double flats = 0.5 * dims.KeyWidth;
    const double corner = flats / std::cos(kPi / 6.0);
    const double cut = 0.99 * corner;
    const double flatHalf = std::sqrt(cut * cut - flats * flats);
    const double kite = (0.5 * corner - flatHalf) * (corner - cut) * std::sin(kPi / 3.0);
    const double outline = 2.0 * std::sqrt(3.0) * flats * flats - 6.0 * kite;

    const double rise = std::tan(kPi / 6.0) * flats;
    const double topRadius = std::tan(kPi / 6.0) * (rise + dims.HeadHeight + 1.0);
    double meanFall = 0.0;
    constexpr int kSamples = 1000;
    for (int i = 0; i <= kSamples; ++i) {
        const double v = flatHalf * i / kSamples;
        meanFall += rise * (std::sqrt(v * v + cut * cut) / cut - 1.0) / (kSamples + 1);
    }
    const double chamfer = 0.5 * meanFall * (outline - kPi * topRadius * topRadius);
    const double bore = 0.5 * dims.CoreDiameter;
    return (outline - kPi * bore * bore) * dims.HeadHeight - 2.0 * chamfer;
}

// The socket bolt: the cylindrical head with its rounded top edge (radius EdgeSize), less the
// hexagon socket (across flats KeyWidth, corner cuts neglected) down to 0.455 Diameter, plus
// the shaft.
double SocketBoltVolume(const TFastenerRecord& dims)
{
    const double r = 0.5 * dims.HeadDiameter;
    const double head = kPi * r * r * dims.HeadHeight - RoundedEdgeLoss(r, dims.EdgeSize);
    const double flats = 0.5 * dims.KeyWidth;
    const double socket =
        2.0 * std::sqrt(3.0) * flats * flats * (dims.HeadHeight - 0.455 * dims.Diameter);
    return head - socket + ShaftVolume(dims);
}

// The slotted bolt: the head is a frustum whose side leans in by 4 degrees, with its top edge
// rounded (radius ExtraSize), less the slot: its cross-section at mid-depth (the strip
// |x| < KeyWidth / 2 of the circle there, the rounding neglected) times its depth EdgeSize;
// plus the shaft.
double SlottedBoltVolume(const TFastenerRecord& dims)
{
    const double lean = std::tan(kPi / 45.0);
    const double h = dims.HeadHeight;
    const double bottom = 0.5 * dims.HeadDiameter, top = bottom - h * lean;
    const double head = kPi * h / 3.0 * (bottom * bottom + bottom * top + top * top) -
                        RoundedEdgeLoss(top, dims.ExtraSize);
    const double w = 0.5 * dims.KeyWidth;
    const double r = bottom - (h - 0.5 * dims.EdgeSize) * lean;
    const double strip = 2.0 * (w * std::sqrt(r * r - w * w) + r * r * std::asin(w / r));
    return head - strip * dims.EdgeSize + ShaftVolume(dims);
}

} // namespace

TEST(MeshGeometry, ClosedFastenersFaceOutOfTheirMaterial)
{
    // The hexagon bolt is left out: its head and shaft overlap and close nothing together.
    const std::map<char, double (*)(const TFastenerRecord&)> solids = {
        {'W', WasherVolume}, {'M', NutVolume}, {'I', SocketBoltVolume}, {'S', SlottedBoltVolume}};
    int checked = 0;
    for (const auto& record : DimensionTable) {
        const auto solid = solids.find(record.NameView().back());
        if (solid == solids.end())
            continue;
        const float length = OfferedLengths(record)[4];
        TFastenerRecord dims = record;
        dims.Length = length;
        const auto lines = RawLines(RawBytes(record.Name, length));
        const double mesh = SignedVolume(lines);
        const double expected = solid->second(dims);
        EXPECT_GT(mesh, 0.0) << record.Name;
        EXPECT_NEAR(mesh / expected, 1.0, 0.02)
            << record.Name << " length " << length << ": mesh " << mesh << ", solid " << expected;
        // A small face wound the wrong way hides inside 2 % of the volume; its edges do not.
        EXPECT_EQ(EdgesRunTwiceTheSameWay(lines), 0u) << record.Name;
        ++checked;
    }
    EXPECT_EQ(checked, 18);
}

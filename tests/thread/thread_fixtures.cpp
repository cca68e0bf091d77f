// Threaded parts on their own, and the counts of what makes a mesh no solid.
#include "thread_fixtures.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

TResolvedThread ThreadOf(const TFastener& fastener, const TThreadOptions& options)
{
    const auto thread = ResolveThread(fastener, options);
    EXPECT_TRUE(thread.has_value()) << fastener.Name;
    return *thread;
}

TThreadOptions IsoOptions(const char* toleranceClass, double clearance, int segmentsPerTurn)
{
    TThreadOptions options;
    options.Mode = TThreadMode::Iso;
    options.ToleranceClass = toleranceClass;
    options.Clearance = clearance;
    options.SegmentsPerTurn = segmentsPerTurn;
    return options;
}

TMesh ShaftAlone(const TFastener& bolt, const TResolvedThread& thread, int segments)
{
    TMeshBuilder builder;
    const double radius = 0.5 * bolt.Dims.Diameter;
    const TRing ring = builder.AddRing(radius, 0.0, segments);
    builder.CloseRing(ring, builder.AddPoint(0.0, 0.0, radius), true);
    BuildThreadedShaft(builder, {bolt, segments, radius, 0.0, ring}, thread);
    return builder.Take();
}

TMesh BoreAlone(const TFastener& nut, const TResolvedThread& thread, int segments)
{
    TMeshBuilder builder;
    const double height = nut.Dims.HeadHeight;
    const double inner = CountersinkRadius(thread);
    const double outer = 0.5 * nut.Dims.KeyWidth;
    const TRing innerBottom = builder.AddRing(inner, 0.0, segments);
    const TRing outerBottom = builder.AddRing(outer, 0.0, segments);
    const TRing innerTop = builder.AddRing(inner, height, segments);
    const TRing outerTop = builder.AddRing(outer, height, segments);
    builder.JoinRings(outerBottom, outerTop, true);
    for (std::size_t k = 0; k < innerBottom.size(); ++k) {
        const std::size_t next = (k + 1) % innerBottom.size();
        builder.AddQuad(innerBottom[k], innerBottom[next], outerBottom[next], outerBottom[k]);
        builder.AddQuad(innerTop[next], innerTop[k], outerTop[k], outerTop[next]);
    }
    BuildThreadedBore(builder, {nut, segments, inner, 0.0, height, innerBottom, innerTop}, thread);
    return builder.Take();
}

TMeshFaults FindMeshFaults(const TMesh& mesh)
{
    TMeshFaults faults;
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    for (const TTriangle& t : mesh.Triangles) {
        const TPoint3& a = mesh.Points[t.A];
        const TPoint3& b = mesh.Points[t.B];
        const TPoint3& c = mesh.Points[t.C];
        const double ux = b.X - a.X, uy = b.Y - a.Y, uz = b.Z - a.Z;
        const double vx = c.X - a.X, vy = c.Y - a.Y, vz = c.Z - a.Z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        if (0.5 * std::sqrt(nx * nx + ny * ny + nz * nz) < 1e-8)
            ++faults.TinyTriangles;
        faults.Volume += (double(a.X) * (double(b.Y) * c.Z - double(b.Z) * c.Y) +
                          double(a.Y) * (double(b.Z) * c.X - double(b.X) * c.Z) +
                          double(a.Z) * (double(b.X) * c.Y - double(b.Y) * c.X)) /
                         6.0;
        for (auto [from, to] : {std::pair{t.A, t.B}, std::pair{t.B, t.C}, std::pair{t.C, t.A}})
            ++directed[{from, to}];
    }
    std::size_t edges = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count > 1 || reverse > 1)
            ++faults.SharedEdges;
        else if (reverse == 0)
            ++faults.OpenEdges;
        if (edge.first < edge.second || reverse == 0)
            ++edges;
    }
    std::set<std::tuple<float, float, float>> seen;
    for (const TPoint3& p : mesh.Points)
        if (!seen.insert({p.X, p.Y, p.Z}).second)
            ++faults.DuplicatePoints;
    faults.EulerCharacteristic = static_cast<int>(mesh.Points.size()) - static_cast<int>(edges) +
                                 static_cast<int>(mesh.Triangles.size());
    return faults;
}

// What the 3-D view sends to the graphics card: smooth normals on round surfaces, sharp ones
// at the flats, and lines exactly along the sharp edges.
#include "model/dimension_table.h"
#include "solid/solid.h"
#include "ui/view_geometry.h"

#include <QTest>
#include <cmath>

class TViewGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void SharpEdgesAreTheRimsAndTheFacets_data();
    void SharpEdgesAreTheRimsAndTheFacets();
    void RoundWallsShadeSmoothFacesFlat();
};

namespace {

TMesh Washer(int segments)
{
    TSolidOptions options;
    options.Segments = segments;
    return BuildSolid(MakeFastener(*FindFastener("M10W"), 0.0f), options);
}

} // namespace

void TViewGeometryTest::SharpEdgesAreTheRimsAndTheFacets_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("edges");
    // A washer is a ring of four rims; at 6 segments (60° apart) its walls break into facets
    // whose 12 upright edges are sharp too, at 60 (6° apart) they are smooth.
    QTest::newRow("60 segments") << 60 << 4 * 60;
    QTest::newRow("6 segments") << 6 << 4 * 6 + 2 * 6;
}

void TViewGeometryTest::SharpEdgesAreTheRimsAndTheFacets()
{
    QFETCH(int, segments);
    QFETCH(int, edges);
    const TMesh mesh = Washer(segments);
    const TViewGeometry geometry = MakeViewGeometry(mesh);
    QCOMPARE(geometry.CornerCount(), 3 * mesh.Triangles.size());
    QCOMPARE(geometry.EdgeEndCount(), std::size_t(2 * edges));
}

void TViewGeometryTest::RoundWallsShadeSmoothFacesFlat()
{
    const TMesh mesh = Washer(60);
    const TViewGeometry geometry = MakeViewGeometry(mesh);
    const float height = MakeFastener(*FindFastener("M10W"), 0.0f).Dims.HeadHeight;
    int walls = 0;
    for (std::size_t corner = 0; corner < geometry.CornerCount(); ++corner) {
        const float* c = &geometry.Corners[6 * corner];
        const double length = std::sqrt(c[3] * c[3] + c[4] * c[4] + c[5] * c[5]);
        QVERIFY(std::abs(length - 1.0) < 1e-5);
        const std::size_t first = corner - corner % 3;
        const float* a = &geometry.Corners[6 * first];
        const float* b = &geometry.Corners[6 * (first + 1)];
        const float* d = &geometry.Corners[6 * (first + 2)];
        const bool flat = a[2] == b[2] && b[2] == d[2];
        if (flat) {
            // The faces on z = 0 and z = height: every corner the face's own normal.
            QCOMPARE(c[5], c[2] == 0.0f ? -1.0f : 1.0f);
            QVERIFY(c[2] == 0.0f || std::abs(c[2] - height) < 1e-4f);
            continue;
        }
        // The walls: each corner faces straight away from the axis (out, or in for the hole),
        // as the round surface does there, not as the flat triangle does.
        ++walls;
        const double radius = std::hypot(c[0], c[1]);
        const double radial = (c[0] * c[3] + c[1] * c[4]) / radius;
        QVERIFY2(std::abs(std::abs(radial) - 1.0) < 1e-4, qPrintable(QString::number(radial)));
        QVERIFY(std::abs(c[5]) < 1e-5f);
    }
    QCOMPARE(walls, 2 * 2 * 60 * 3); // two walls of 60 quads, each two triangles
}

QTEST_GUILESS_MAIN(TViewGeometryTest)
#include "view_geometry_test.moc"

// TMeshCollector: the RAW triangles gathered into an indexed mesh, the same triangles in order.
#include "mesh/mesh_collector.h"
#include "mesh/mesh_writer.h"
#include "raw_text.h"

#include <gtest/gtest.h>

namespace {

// Every triangle a sink receives, as it came.
class TTriangleRecorder : public TTriangleSink {
public:
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override
    {
        Triangles.push_back({p1, p2, p3});
    }
    std::vector<std::array<TPoint3, 3>> Triangles;
};

} // namespace

TEST(MeshCollector, HoldsTheRawTrianglesWithSharedPoints)
{
    for (const char* name : {"M10B", "M10I", "M10M", "M10W", "M10S"}) {
        const TFastener fastener = Fastener(name, 35.0f);
        TTriangleRecorder recorder;
        mesh::WriteFastenerMesh(recorder, fastener);
        mesh::TMeshCollector collector;
        mesh::WriteFastenerMesh(collector, fastener);
        const TMesh& mesh = collector.Mesh();
        ASSERT_EQ(mesh.Triangles.size(), recorder.Triangles.size()) << name;
        for (std::size_t i = 0; i < mesh.Triangles.size(); ++i) {
            const TTriangle& t = mesh.Triangles[i];
            EXPECT_TRUE(mesh.Points[t.A] == recorder.Triangles[i][0] &&
                        mesh.Points[t.B] == recorder.Triangles[i][1] &&
                        mesh.Points[t.C] == recorder.Triangles[i][2])
                << name << " triangle " << i;
        }
        // Neighbouring triangles share their corners: far fewer points than corners.
        EXPECT_LT(mesh.Points.size(), mesh.Triangles.size()) << name;
    }
}

// The point operations and small writers every mesh is made of: reflections, turns about the
// axis, quads, mirrored triangles and quads, and the two profile radii.
#include "mesh/mesh_writer.h"

#include <cmath>

namespace mesh {

TPoint3 MirrorPoint(const TPoint3& p, std::string_view axis)
{
    TPoint3 mirrored = p;
    // A plain sign change, so a coordinate 0 becomes negative zero and is written -0.0000.
    if (axis == "xy") {
        mirrored.X = -mirrored.X;
        mirrored.Y = -mirrored.Y;
    } else if (axis == "x") {
        mirrored.Y = -mirrored.Y;
    } else if (axis == "y") {
        mirrored.X = -mirrored.X;
    }
    return mirrored;
}

TPoint3 RotateZ(const TPoint3& p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {static_cast<float>(p.X * c - p.Y * s), static_cast<float>(p.X * s + p.Y * c), p.Z};
}

void WriteTriangle(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3)
{
    sink.AddTriangle(p1, p2, p3);
}

void WriteQuad(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
               const TPoint3& p4)
{
    WriteTriangle(sink, p1, p2, p3);
    WriteTriangle(sink, p1, p3, p4);
}

void WriteMirroredTriangle(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2,
                           const TPoint3& p3, std::string_view axis)
{
    const TPoint3 q1 = MirrorPoint(p1, axis);
    const TPoint3 q2 = MirrorPoint(p2, axis);
    const TPoint3 q3 = MirrorPoint(p3, axis);
    // A reflection in one axis turns the winding round; the half turn "xy" keeps it.
    if (axis == "xy")
        WriteTriangle(sink, q1, q2, q3);
    else
        WriteTriangle(sink, q1, q3, q2);
}

void WriteMirroredQuad(TTriangleSink& sink, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3,
                       const TPoint3& p4, std::string_view axis)
{
    WriteMirroredTriangle(sink, p1, p2, p3, axis);
    WriteMirroredTriangle(sink, p1, p3, p4, axis);
}

double HexRayX(double v, double radius)
{
    const double c = std::sqrt(3.0) * std::cos(v) / std::sin(v);
    return radius * c / (c + 1.0);
}

double SlottedHeadRadius(const TFastenerRecord& dims, double v, double phi)
{
    const double e = dims.ExtraSize;
    const double h = dims.HeadHeight;
    const double d = dims.HeadDiameter;
    const double t = SafeTan(phi);
    // Where the rounding of radius e, centred at height h - e, touches the leaning side.
    const double touch = e * std::sin(phi) + (h - e);
    if (std::fabs(v - touch) < 0.001)
        return 0.5 * d - v * t;
    const double rise = v - (h - e);
    const double q = e * e - rise * rise;
    if (q < 0.0)
        return 0.5 * d - v * t;
    return (0.5 * d - touch * t - e * std::cos(phi)) + std::sqrt(q);
}

} // namespace mesh

// MeshToStl: the header, the count and 50 bytes per facet.
#include "formats/mesh_to_stl.h"

#include "formats/little_endian.h"
#include "formats/mesh_check.h"
#include "model/version.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

constexpr std::size_t kHeaderSize = 80;
constexpr std::size_t kFacetSize = 50;

void PutHeader(char* at, std::string_view partName)
{
    std::string header = std::string(kApplicationTitle) + " binary STL: ";
    header.append(partName);
    header.resize(kHeaderSize, '\0');
    std::copy_n(header.data(), kHeaderSize, at);
}

// (B − A) × (C − A), made unit length in double before it is rounded to single.
TPoint3 FacetNormal(const TPoint3& a, const TPoint3& b, const TPoint3& c)
{
    const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
    const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (length == 0.0)
        return {0.0f, 0.0f, 0.0f};
    return {float(nx / length), float(ny / length), float(nz / length)};
}

char* PutPoint(char* at, const TPoint3& p)
{
    at = PutFloat32(at, p.X);
    at = PutFloat32(at, p.Y);
    return PutFloat32(at, p.Z);
}

} // namespace

std::string MeshToStl(const TMesh& mesh, std::string_view partName)
{
    CheckWritableMesh(mesh);
    assert(mesh.Triangles.size() <= std::numeric_limits<std::uint32_t>::max());
    std::string bytes(kHeaderSize + 4 + kFacetSize * mesh.Triangles.size(), '\0');
    char* at = bytes.data();
    PutHeader(at, partName);
    at = PutUint32(at + kHeaderSize, static_cast<std::uint32_t>(mesh.Triangles.size()));
    for (const TTriangle& t : mesh.Triangles) {
        const TPoint3& a = mesh.Points[t.A];
        const TPoint3& b = mesh.Points[t.B];
        const TPoint3& c = mesh.Points[t.C];
        at = PutPoint(at, FacetNormal(a, b, c));
        at = PutPoint(at, a);
        at = PutPoint(at, b);
        at = PutPoint(at, c);
        at = PutUint16(at, 0);
    }
    return bytes;
}

// CheckWritableMesh: indices in range, coordinates finite.
#include "formats/mesh_check.h"

#include <cassert>
#include <cmath>
#include <stdexcept>
#include <string>

void CheckWritableMesh(const TMesh& mesh)
{
#ifndef NDEBUG
    const std::size_t count = mesh.Points.size();
    for (const TTriangle& t : mesh.Triangles)
        assert(t.A < count && t.B < count && t.C < count);
#endif
    for (std::size_t i = 0; i < mesh.Points.size(); ++i) {
        const TPoint3& p = mesh.Points[i];
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z))
            throw std::domain_error("mesh point " + std::to_string(i) + " is not a finite number");
    }
}

// TMeshCollector: a triangle sink that gathers an indexed mesh, one point for equal coordinates.
#pragma once

#include "mesh/mesh.h"

#include <cstdint>
#include <unordered_map>

namespace mesh {

class TMeshCollector : public TTriangleSink {
public:
    void AddTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3) override;
    const TMesh& Mesh() const { return mesh_; }
    TMesh Take() { return std::move(mesh_); }

private:
    std::uint32_t IndexOf(const TPoint3& p);

    struct TKeyHash {
        std::size_t operator()(const TPoint3& p) const;
    };
    TMesh mesh_;
    std::unordered_map<TPoint3, std::uint32_t, TKeyHash> index_;
};

} // namespace mesh

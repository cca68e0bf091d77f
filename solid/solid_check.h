// The self-check every solid passes before it is written: closed, consistently oriented,
// 2-manifold, no zero-area triangle, no repeated or unused point, outward, of the right genus;
// and TCheckedSolid, the mesh that passed it, which is what every solid writer takes.
#pragma once

#include "mesh/mesh.h"
#include "solid/mesh_measures.h"
#include "solid/solid_fault.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One body of a solid: its points and triangles, each a run of the solid's own.
struct TBodyRange {
    std::size_t FirstPoint;
    std::size_t Points;
    std::size_t FirstTriangle;
    std::size_t Triangles;
    double Density = kSteelDensity; // g/cm³, of the body's material
};

// A mesh known to be a sound solid, with the measures the check took on its way. Only
// CheckSolid makes one (and JoinCheckedBodies, of solids it made), so a writer that takes it
// cannot be handed a mesh nobody checked. Copies share the one mesh.
class TCheckedSolid {
public:
    const TMesh& Mesh() const { return *mesh_; }
    const TMeshMeasures& Measures() const { return measures_; }
    // The bodies, each closed and checked on its own: one for most parts.
    std::span<const TBodyRange> Bodies() const { return bodies_; }

private:
    friend TCheckedSolid CheckSolid(TMesh mesh, int genus, std::string_view partName,
                                    double density);

    // Solids that passed the check one by one, as one solid of as many bodies, side by side in one
    // mesh in the order given: points and triangles of each after the last's, the measures added up
    // (triangles, volume, mass) and the box round them all. At least one body.
    TCheckedSolid JoinCheckedBodies(std::span<const TCheckedSolid> bodies);
    friend TCheckedSolid JoinCheckedBodies(std::span<const TCheckedSolid> bodies);
    TCheckedSolid(std::shared_ptr<const TMesh> mesh, const TMeshMeasures& measures,
                  std::vector<TBodyRange> bodies)
        : mesh_(std::move(mesh)), measures_(measures), bodies_(std::move(bodies))
    {
    }

    std::shared_ptr<const TMesh> mesh_;
    TMeshMeasures measures_;
    std::vector<TBodyRange> bodies_;
};

// The first fault found, or nothing for a valid solid of that genus. The faults are looked for
// in this order: no triangles, a point that is not finite, a triangle naming a missing point or
// without area, the edges, repeated points, the volume's sign, the genus.
std::optional<TSolidFault> FindSolidFault(const TMesh& mesh, int genus);

// The mesh as a checked solid of one body; throws ESolidError "<partName>: <fault>" carrying
// the first fault FindSolidFault finds. Its measures are the very numbers MeasureMesh gives,
// taken on the check's own passes, but for the mass, which is that of `density` g/cm³.
TCheckedSolid CheckSolid(TMesh mesh, int genus, std::string_view partName,
                         double density = kSteelDensity);

// The zip between two rings: walk both by angle, always stepping the ring whose next point
// comes first.
#include "solid/ring_zip.h"

#include <cassert>
#include <numbers>

// Fills the annulus with one triangle per edge of either ring, so rings of 6 and 60 points give
// 66. Two cursors advance by angle, and each step turns one edge into a triangle with the other
// ring's current point as its third corner.
void ZipRings(TMeshBuilder& builder, const TRing& inner, const std::vector<double>& innerAngles,
              const TRing& outer, const std::vector<double>& outerAngles, bool up)
{
    assert(inner.size() == innerAngles.size() && outer.size() == outerAngles.size());
    assert(inner.size() >= 3 && outer.size() >= 3);
    const std::size_t innerCount = inner.size();
    const std::size_t outerCount = outer.size();
    const auto angleAfter = [](const std::vector<double>& angles, std::size_t k) {
        // After the last point comes point 0 again, a full turn on.
        return k + 1 < angles.size() ? angles[k + 1] : 2.0 * std::numbers::pi;
    };
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        if (up)
            builder.AddTriangle(a, b, c);
        else
            builder.AddTriangle(a, c, b);
    };

    std::size_t i = 0;
    std::size_t o = 0;
    while (i < innerCount || o < outerCount) {
        // A finished ring never steps again; at equal angles the outer ring goes first.
        const bool stepInner =
            o == outerCount ||
            (i < innerCount && angleAfter(innerAngles, i) < angleAfter(outerAngles, o));
        if (stepInner) {
            // Once the outer ring is finished, o equals outerCount and the modulo brings it back
            // to point 0.
            add(inner[i], outer[o % outerCount], inner[(i + 1) % innerCount]);
            ++i;
        } else {
            add(inner[i % innerCount], outer[o], outer[(o + 1) % outerCount]);
            ++o;
        }
    }
}

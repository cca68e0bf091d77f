// The socket head, with its rounded top edge and hexagon socket, and the washer.
#include "solid/body_shapes.h"
#include "solid/hex_outline.h"
#include "solid/sample_angles.h"

#include <cmath>
#include <numbers>

// Describes the head and the washer as profiles for a sweep, adding no mesh points here. Each
// ProfileAt runs later, once per angle, so it captures its values by copy. Both profiles are left
// open: the head's lacks the bearing face and the washer's lacks the wall of its hole.
TSweptShape SocketHeadShape(const TFastener& fastener, int segments)
{
    const THexOutline socket = THexOutline::Of(fastener);
    const double outerRadius = 0.5 * fastener.Dims.HeadDiameter;
    const double top = fastener.Dims.HeadHeight;
    const double round = fastener.Dims.ExtraSize;
    const double roundCentreRadius = outerRadius - round;
    const double floor = 0.455 * fastener.Dims.Diameter;
    const int roundSteps = ArcSteps(0.5 * std::numbers::pi, segments);

    TSweptShape shape;
    shape.Angles = SampleAngles(socket.FeatureAngles(false), segments);
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        profile.push_back({outerRadius, 0.0});
        // Both ends are included: 60 segments give 15 steps and 16 points, from the side at top -
        // round to the flat top.
        for (int s = 0; s <= roundSteps; ++s) {
            const double turn = 0.5 * std::numbers::pi * s / roundSteps;
            profile.push_back(
                {roundCentreRadius + round * std::cos(turn), top - round + round * std::sin(turn)});
        }
        // Only this radius varies with the angle, so the point count stays the same, as the sweep
        // requires.
        const double socketRadius = socket.RadiusAt(angle);
        profile.push_back({socketRadius, top});
        profile.push_back({socketRadius, floor});
        profile.push_back({0.0, floor});
    };
    return shape;
}

TSweptShape WasherBodyShape(const TFastener& fastener, int segments)
{
    const double hole = 0.5 * fastener.Dims.Diameter;
    const double outer = 0.5 * fastener.Dims.HeadDiameter;
    const double top = fastener.Dims.HeadHeight;

    TSweptShape shape;
    shape.Angles = UniformAngles(segments);
    shape.ProfileAt = [=](double, TProfile& profile) {
        // The open edges are the hole's bottom and top rims, first and last in the profile.
        profile = {{hole, 0.0}, {outer, 0.0}, {outer, top}, {hole, top}};
    };
    return shape;
}

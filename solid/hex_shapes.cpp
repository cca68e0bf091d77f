// The hexagon bolt's head and the nut: trimmed hexagon prisms bevelled by the chamfer cone.
#include "solid/body_shapes.h"
#include "solid/hex_outline.h"
#include "solid/sample_angles.h"

#include <algorithm>

TSweptShape HexBoltHeadShape(const TFastener& fastener, int segments)
{
    const THexOutline outline = THexOutline::Of(fastener);
    const TChamferCone cone = TChamferCone::Of(fastener);
    const double collarTop = fastener.Dims.EdgeSize;
    const double top = fastener.Dims.HeadHeight;
    // The collar is as wide as the hexagon across flats, so it touches each flat in one line.
    const double collarRadius = outline.Apothem;
    const double topRadius = std::min(collarRadius, cone.RadiusAt(top));

    TSweptShape shape;
    shape.Angles = SampleAngles(outline.FeatureAngles(true), segments);
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double radius = outline.RadiusAt(angle);
        const double wallTop = std::min(top, cone.HeightAt(radius));
        profile = {{collarRadius, 0.0}, {collarRadius, collarTop},          {radius, collarTop},
                   {radius, wallTop},   {std::min(radius, topRadius), top}, {0.0, top}};
    };
    return shape;
}

TSweptShape NutBodyShape(const TFastener& fastener, int segments)
{
    const THexOutline outline = THexOutline::Of(fastener);
    const TChamferCone cone = TChamferCone::Of(fastener);
    const double top = fastener.Dims.HeadHeight;
    // The bottom face's cone is the top face's mirrored about mid-height.
    const double faceRadius = std::min(outline.Apothem, cone.RadiusAt(top));

    TSweptShape shape;
    shape.Angles = SampleAngles(outline.FeatureAngles(true), segments);
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double radius = outline.RadiusAt(angle);
        const double wallTop = std::min(top, cone.HeightAt(radius));
        const double faceEdge = std::min(radius, faceRadius);
        profile = {{faceEdge, 0.0}, {radius, top - wallTop}, {radius, wallTop}, {faceEdge, top}};
    };
    return shape;
}

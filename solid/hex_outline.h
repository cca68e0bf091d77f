// The hexagon of a head, a nut or a socket with its corners trimmed by a circle, and the chamfer
// cone that bevels a hexagon's top face.
#pragma once

#include "model/fastener.h"

#include <vector>

// A hexagon with its corners on the angles 0, 60°, ... 300° and its flats facing 30°, 90°, ...,
// cut by a circle about the axis a little inside the corners.
struct THexOutline {
    double Apothem;      // half the width across flats
    double CornerRadius; // the trimming circle

    // The fastener's KeyWidth / 2 and CornerRadius.
    static THexOutline Of(const TFastener& fastener);

    // Distance from the axis to the outline at an angle.
    double RadiusAt(double angle) const;
    // The corners' angles, the angles where each flat meets the trimming circle and, when asked,
    // the middle of each flat.
    std::vector<double> FeatureAngles(bool withFlatMiddles) const;
};

// The cone whose apex lies ChamferRise above the top face and which widens downwards at 30°
// from the top face, so that it cuts the top face in the circle that touches the flats.
struct TChamferCone {
    double ApexZ;
    double RadiusPerHeight;

    static TChamferCone Of(const TFastener& fastener);

    double RadiusAt(double z) const { return (ApexZ - z) * RadiusPerHeight; }
    double HeightAt(double radius) const { return ApexZ - radius / RadiusPerHeight; }
};

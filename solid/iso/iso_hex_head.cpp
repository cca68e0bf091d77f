// The ISO hexagons: sharp corners (the standards' e minimum lies inside them), flats facing
// 30°, 90° ..., and the chamfer cones.
#include "solid/iso/iso_hex_head.h"

#include "solid/iso/iso_solids.h"
#include "solid/sample_angles.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kSixth = std::numbers::pi / 3.0;

} // namespace

double SharpHexagonRadiusAt(double apothem, double angle)
{
    const double fromFlat =
        angle - kSixth / 2.0 - kSixth * std::round((angle - kSixth / 2.0) / kSixth);
    return apothem / std::cos(fromFlat);
}

std::vector<double> SharpHexagonAngles(int segments)
{
    std::vector<double> features;
    for (int corner = 0; corner < 6; ++corner) {
        features.push_back(corner * kSixth);
        features.push_back(corner * kSixth + kSixth / 2.0);
    }
    return SampleAngles(features, segments);
}

double HexChamferSlope()
{
    return std::tan(kIsoHexChamferDegrees * std::numbers::pi / 180.0);
}

TSweptShape HexOnCollarShape(double acrossFlats, double collarDiameter, double collarHeight,
                             double top, bool toAxis, int segments)
{
    const double apothem = 0.5 * acrossFlats;
    const double rim = 0.5 * collarDiameter;
    const double slope = HexChamferSlope();
    TSweptShape shape;
    shape.Angles = SharpHexagonAngles(segments);
    // The top chamfer's cone meets the top face in the circle that touches the flats.
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double radius = SharpHexagonRadiusAt(apothem, angle);
        const double wallTop = top - (radius - apothem) * slope;
        profile = {{rim, 0.0},
                   {rim, collarHeight},
                   {radius, collarHeight},
                   {radius, wallTop},
                   {apothem, top}};
        if (toAxis)
            profile.push_back({0.0, top});
    };
    return shape;
}

TSweptShape ChamferedHexShape(double acrossFlats, double faceDiameter, double top, int segments)
{
    const double apothem = 0.5 * acrossFlats;
    const double faceRadius = 0.5 * faceDiameter;
    const double slope = HexChamferSlope();

    TSweptShape shape;
    shape.Angles = SharpHexagonAngles(segments);
    // Each face's cone meets the face in the circle of faceDiameter, inside the flats, so the
    // chamfers cut the flats in arcs as well as the corners.
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double radius = SharpHexagonRadiusAt(apothem, angle);
        const double rise = (radius - faceRadius) * slope;
        profile = {{faceRadius, 0.0}, {radius, rise}, {radius, top - rise}, {faceRadius, top}};
    };
    return shape;
}

TSweptShape IsoHexHeadShape(const THexHeadRow& row, int segments)
{
    return HexOnCollarShape(row.AcrossFlats, row.WasherFaceDiameter, row.WasherFaceHeight.Middle(),
                            row.HeadHeight, true, segments);
}

TSweptShape IsoHexNutShape(const THexNutRow& row, int segments)
{
    return ChamferedHexShape(row.AcrossFlats, row.BearingDiameter, row.Height.Middle(), segments);
}

TSweptShape IsoSocketHeadShape(const TSocketHeadRow& row, int segments)
{
    const double apothem = 0.5 * row.SocketWidth;
    const double outer = 0.5 * row.HeadDiameter;
    const double top = row.HeadHeight;
    const double floor = top - row.SocketDepth;

    TSweptShape shape;
    shape.Angles = SharpHexagonAngles(segments);
    shape.ProfileAt = [=](double angle, TProfile& profile) {
        const double socket = SharpHexagonRadiusAt(apothem, angle);
        profile = {{outer, 0.0}, {outer, top}, {socket, top}, {socket, floor}, {0.0, floor}};
    };
    return shape;
}

// The swept shapes of the ISO hexagons: a screw's head on its washer face, a nut's body and a
// socket head with its hexagon socket, and the sharp hexagon and chamfer they are made of.
#pragma once

#include "solid/profile_sweep.h"
#include "standard/iso_tables.h"

#include <vector>

// The distance from the axis to a sharp hexagon of this apothem, its corners at 0°, 60° ...
double SharpHexagonRadiusAt(double apothem, double angle);
// The corners and the middles of the flats, where the profiles change their course, sampled at
// least every 2π/segments.
std::vector<double> SharpHexagonAngles(int segments);
// The tangent of 30°: hexagon chamfers lean at kIsoHexChamferDegrees to the face.
double HexChamferSlope();

// A hexagon standing on a round collar (a washer face or a flange): from the collar's rim on the
// bearing face (z = 0) up the rim, in over the collar's top to the hexagon, up its wall and the
// top chamfer to the top face's edge at z = top; a screw's head goes on over the top face to the
// axis (toAxis).
TSweptShape HexOnCollarShape(double acrossFlats, double collarDiameter, double collarHeight,
                             double top, bool toAxis, int segments);

// A hexagon chamfered on both faces: from the outer edge of the bottom face (the circle of
// faceDiameter at z = 0) up the hexagon's wall, between the chamfers, to the outer edge of the
// top face at z = top.
TSweptShape ChamferedHexShape(double acrossFlats, double faceDiameter, double top, int segments);

// From the outer edge of the washer face on the bearing face (z = 0) up the washer face, out
// under the hexagon, up its wall and the top chamfer and over the top to the axis at z = k.
TSweptShape IsoHexHeadShape(const THexHeadRow& row, int segments);

// From the outer edge of the bottom face (the circle of dw at z = 0) up the hexagon's wall,
// between the chamfers of both faces, to the outer edge of the top face at z = m.
TSweptShape IsoHexNutShape(const THexNutRow& row, int segments);

// From the outer edge of the bearing face (z = 0) up the cylinder, in over the top face, down
// the hexagon socket's walls and over its flat floor at z = k - t to the axis.
TSweptShape IsoSocketHeadShape(const TSocketHeadRow& row, int segments);

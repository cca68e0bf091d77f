// The surfaces and curves of an exact solid as values: planes, cylinders, cones, tori and spheres;
// lines, circles, hyperbolas and B-splines, each placed as STEP places it, with the evaluations
// that check a solid's edges lie on its faces.
#pragma once

#include <cmath>
#include <variant>
#include <vector>

struct TVec3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend TVec3 operator+(TVec3 a, TVec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend TVec3 operator-(TVec3 a, TVec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend TVec3 operator*(double s, TVec3 a) { return {s * a.X, s * a.Y, s * a.Z}; }
    friend bool operator==(TVec3, TVec3) = default;
};

inline double Dot(TVec3 a, TVec3 b)
{
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline TVec3 Cross(TVec3 a, TVec3 b)
{
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline double Length(TVec3 a)
{
    return std::sqrt(Dot(a, a));
}

inline constexpr TVec3 kAxisX{1.0, 0.0, 0.0};
inline constexpr TVec3 kAxisY{0.0, 1.0, 0.0};
inline constexpr TVec3 kAxisZ{0.0, 0.0, 1.0};

// The unit vector in the xy plane at `angle` from +x, counter-clockwise seen from +z; a component
// within rounding of zero is written as zero, so the flats and corners of a hexagon read cleanly.
TVec3 RadialAt(double angle);
// The point at distance `radius` from the z axis, at `angle` and height z.
TVec3 PointAt(double radius, double angle, double z);

// AXIS2_PLACEMENT_3D: an origin, the unit axis and the unit reference direction square to it;
// the third direction is Axis × Ref, so the frame is right-handed.
struct TFrame {
    TVec3 Origin;
    TVec3 Axis = kAxisZ;
    TVec3 Ref = kAxisX;

    TVec3 Side() const { return Cross(Axis, Ref); }
    // p in this frame's coordinates (along Ref, Side, Axis).
    TVec3 Local(TVec3 p) const;
};

// The frame about the z axis at height z whose reference direction is at `angle`.
TFrame AxisFrame(double z, double angle = 0.0, bool up = true);

// A plane through the origin, square to the axis; its normal is the axis.
struct TPlane {
    TFrame Frame;
};
// Its normal points away from the axis.
struct TCylinder {
    TFrame Frame;
    double Radius;
};
// Radius at the frame's origin, growing at SemiAngle (0 to π/2) along the axis; its normal
// points away from the axis.
struct TCone {
    TFrame Frame;
    double Radius;
    double SemiAngle;
};
// The tube of MinorRadius round the circle of MajorRadius about the axis; its normal points
// away from that circle.
struct TTorus {
    TFrame Frame;
    double MajorRadius;
    double MinorRadius;
};
// The sphere of Radius about the frame's origin, which its parameters turn about the frame's axis
// from its reference direction; its normal points away from the centre.
struct TSphere {
    TFrame Frame;
    double Radius;
};
using TSurface = std::variant<TPlane, TCylinder, TCone, TTorus, TSphere>;

// How far p lies from the surface.
double DistanceTo(const TSurface& surface, TVec3 p);

// Origin + t · Direction, Direction a unit vector.
struct TLine {
    TVec3 Origin;
    TVec3 Direction;
};
// Origin + Radius (cos t · Ref + sin t · Side): counter-clockwise about the axis.
struct TCircle {
    TFrame Frame;
    double Radius;
};
// Origin + SemiAxis cosh t · Ref + SemiImagAxis sinh t · Side.
struct THyperbola {
    TFrame Frame;
    double SemiAxis;
    double SemiImagAxis;
};
// A non-rational B-spline curve, clamped at both ends (its first and last control points are
// its ends); Knots strictly increasing with their Multiplicities.
struct TBSplineCurve {
    int Degree = 3;
    std::vector<TVec3> Controls;
    std::vector<double> Knots;
    std::vector<int> Multiplicities;
};
using TCurve = std::variant<TLine, TCircle, THyperbola, TBSplineCurve>;

TVec3 PointOn(const TCurve& curve, double t);
// The parameter of a point on the curve: a circle's in [0, 2π), a B-spline's nearest end.
double ParameterOf(const TCurve& curve, TVec3 p);
// A circle's parameter returns after 2π; the other curves run once.
bool IsPeriodic(const TCurve& curve);

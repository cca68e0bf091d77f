// The mesh point and the profile point that every mesh is built from.
#pragma once

// A mesh point; every coordinate is rounded to single precision where it is stored.
struct TPoint3 {
    float X;
    float Y;
    float Z;

    friend bool operator==(const TPoint3&, const TPoint3&) = default;
};

// A point of the profile of a surface of revolution: distance from the axis and height.
struct TProfilePoint {
    float R;
    float Z;
};

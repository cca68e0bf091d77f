// TViewCamera: where the 3-D view looks from. It turns round a target point with the part's
// axis (z) kept upright, moves the target across the view, and goes nearer or farther.
#pragma once

#include "solid/mesh_measures.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QSize>
#include <QVector3D>

class TViewCamera {
public:
    // The direction a part is first seen from: a little from the right and from above.
    static constexpr float kStartAzimuth = -60.0f;  // degrees round z, from +x
    static constexpr float kStartElevation = 22.0f; // degrees above the xy plane
    static constexpr float kFieldOfView = 30.0f;    // vertical, degrees

    // Looks at the box's middle from the present direction, from just far enough that the
    // ball round the box fills the view with a small margin.
    void Frame(const TBoundingBox& box);
    // The starting direction, framing the box.
    void Reset(const TBoundingBox& box);

    // A drag of the given pixels: right turns the part to the right, down tips it towards the
    // viewer. Looking straight down or up is as far as it goes.
    void Orbit(QPointF pixels);
    // A drag of the given pixels moves the part with the pointer.
    void Pan(QPointF pixels, QSize viewport);
    // Nearer by `factor` (below 1) or farther (above 1); the point under the pixel stays where
    // it is on the screen.
    void ZoomAt(QPointF pixel, QSize viewport, float factor);

    QMatrix4x4 View() const;
    QMatrix4x4 Projection(QSize viewport) const;
    // The pixel (from the top left) where a point appears.
    QPointF Project(const QVector3D& point, QSize viewport) const;

    float Azimuth() const { return azimuth_; }
    float Elevation() const { return elevation_; }
    float Distance() const { return distance_; }
    QVector3D Target() const { return target_; }

private:
    QVector3D Backwards() const; // unit vector from the target towards the eye
    QVector3D Right() const;
    QVector3D Up() const;
    // The vertical angle: kFieldOfView, widened in a narrow view so the part still fits across.
    float VerticalAngle(QSize viewport) const;
    // Half the view's height in the plane of the target.
    float HalfHeight(QSize viewport) const;

    float azimuth_ = kStartAzimuth;
    float elevation_ = kStartElevation;
    QVector3D target_;
    float distance_ = 100.0f;
    float radius_ = 10.0f; // of the framed part, for the depth range
};

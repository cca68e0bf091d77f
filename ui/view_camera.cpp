// TViewCamera: the turntable, the framing, the pan and the zoom towards the pointer.
#include "ui/view_camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kDegreesPerPixel = 0.4f;
constexpr float kMaxElevation = 89.0f;
// The framed ball's diameter takes this share of the view's shorter side.
constexpr float kFill = 0.86f;

float Radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

} // namespace

void TViewCamera::Frame(const TBoundingBox& box)
{
    const QVector3D low(box.Min.X, box.Min.Y, box.Min.Z);
    const QVector3D high(box.Max.X, box.Max.Y, box.Max.Z);
    target_ = 0.5f * (low + high);
    radius_ = std::max(0.5f * (high - low).length(), 0.01f);
    // A narrow view widens its vertical angle (VerticalAngle), so the height decides here.
    distance_ = radius_ / (kFill * std::tan(0.5f * Radians(kFieldOfView)));
}

void TViewCamera::Reset(const TBoundingBox& box)
{
    azimuth_ = kStartAzimuth;
    elevation_ = kStartElevation;
    Frame(box);
}

void TViewCamera::Orbit(QPointF pixels)
{
    azimuth_ = std::fmod(azimuth_ - float(pixels.x()) * kDegreesPerPixel, 360.0f);
    elevation_ = std::clamp(elevation_ + float(pixels.y()) * kDegreesPerPixel, -kMaxElevation,
                            kMaxElevation);
}

void TViewCamera::Pan(QPointF pixels, QSize viewport)
{
    const float perPixel = 2.0f * HalfHeight(viewport) / float(std::max(viewport.height(), 1));
    target_ += (-float(pixels.x()) * Right() + float(pixels.y()) * Up()) * perPixel;
}

void TViewCamera::ZoomAt(QPointF pixel, QSize viewport, float factor)
{
    const float width = float(std::max(viewport.width(), 1));
    const float height = float(std::max(viewport.height(), 1));
    // The point under the pixel in the plane through the target facing the eye; scaling the
    // distance and that point's offset from the target alike keeps it under the pixel.
    const float halfHeight = HalfHeight(viewport);
    const float x = (2.0f * float(pixel.x()) / width - 1.0f) * halfHeight * width / height;
    const float y = (1.0f - 2.0f * float(pixel.y()) / height) * halfHeight;
    const QVector3D underPixel = target_ + x * Right() + y * Up();
    const float closest = 0.02f * radius_;
    const float farthest = 50.0f * radius_ / std::tan(0.5f * Radians(kFieldOfView));
    factor = std::clamp(distance_ * factor, closest, farthest) / distance_;
    distance_ *= factor;
    target_ = underPixel + (target_ - underPixel) * factor;
}

QMatrix4x4 TViewCamera::View() const
{
    QMatrix4x4 view;
    view.lookAt(target_ + distance_ * Backwards(), target_, Up());
    return view;
}

QMatrix4x4 TViewCamera::Projection(QSize viewport) const
{
    const float aspect =
        float(std::max(viewport.width(), 1)) / float(std::max(viewport.height(), 1));
    const float nearPlane = std::max(distance_ - 2.0f * radius_, 0.01f * distance_);
    const float farPlane = distance_ + 2.0f * radius_;
    QMatrix4x4 projection;
    projection.perspective(VerticalAngle(viewport), aspect, nearPlane, farPlane);
    return projection;
}

QPointF TViewCamera::Project(const QVector3D& point, QSize viewport) const
{
    const QVector3D ndc = (Projection(viewport) * View()).map(point);
    return {(ndc.x() + 1.0) * 0.5 * viewport.width(), (1.0 - ndc.y()) * 0.5 * viewport.height()};
}

QVector3D TViewCamera::Backwards() const
{
    const float azimuth = Radians(azimuth_);
    const float elevation = Radians(elevation_);
    return {std::cos(elevation) * std::cos(azimuth), std::cos(elevation) * std::sin(azimuth),
            std::sin(elevation)};
}

QVector3D TViewCamera::Right() const
{
    const float azimuth = Radians(azimuth_);
    return {-std::sin(azimuth), std::cos(azimuth), 0.0f};
}

QVector3D TViewCamera::Up() const
{
    return QVector3D::crossProduct(Backwards(), Right());
}

float TViewCamera::VerticalAngle(QSize viewport) const
{
    const float aspect =
        float(std::max(viewport.width(), 1)) / float(std::max(viewport.height(), 1));
    if (aspect >= 1.0f)
        return kFieldOfView;
    return 2.0f * std::atan(std::tan(0.5f * Radians(kFieldOfView)) / aspect) * 180.0f /
           std::numbers::pi_v<float>;
}

float TViewCamera::HalfHeight(QSize viewport) const
{
    return distance_ * std::tan(0.5f * Radians(VerticalAngle(viewport)));
}

#pragma once

#include "engine/core/geometry.h"

namespace engine {

/// What a camera sees at one moment.
class View {
public:
    struct Lens {
        float fieldOfView = 60;  ///< From the bottom of the screen to its top.
        float nearClip = 0.3F;
        float farClip = 60000;
    };

    View(const Vec3& position, const Quat& rotation, const Lens& lens, const Vec2& screenSize);

    const Vec3& position() const { return m_position; }
    Vec3 right() const { return m_axes[0]; }
    Vec3 up() const { return m_axes[1]; }
    Vec3 forward() const { return m_axes[2]; }
    const Vec2& screenSize() const { return m_screenSize; }

    /// Half the width and height of what is seen at a depth of one metre.
    const Vec2& spread() const { return m_spread; }

    /// Screen pixels from the bottom left, and in z the depth in metres, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;

    /// From the near plane through a screen point.
    Ray ScreenRay(const Vec2& point) const;

    /// False when the box lies wholly outside the view.
    bool Sees(const Bounds& bounds) const;

    /// How many screen pixels one metre covers at that distance.
    float PixelsPerMetre(float distance) const;

    /// Takes a point relative to position() into clip space. Depth runs from 1 at the near plane to 0 at the far one,
    /// which spreads a floating-point depth buffer's precision evenly over all distances.
    Mat4 ToClipSpace() const;

private:
    Vec3 m_position;
    glm::mat3 m_axes;
    Vec2 m_screenSize;
    Vec2 m_spread;
    float m_near;
    float m_far;
};

/// The box around `bounds` once it is moved by `transform`.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);

/// From a point to the nearest point of a box; 0 inside it.
float Distance(const Vec3& point, const Bounds& bounds);

}  // namespace engine

/*
 * Converts between world space, screen points and clip space for one camera pose, and tests boxes
 * against what it sees. The constructor brings its inputs into workable ranges and derives the
 * axes, spread and clip distances; the other methods only read these. Two free functions work on
 * boxes without a view.
 */
#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float kLeastDepth = 1e-3F;

}  // namespace

// Members initialise in the order the class declares them: the spread reads the clamped screen
// size, and the far distance the clamped near one. A 1920 by 1080 screen at 60 degrees gives a
// spread of about 1.03 by 0.58.
View::View(const Vec3& position, const Quat& rotation, const Lens& lens, const Vec2& screenSize)
    : m_position(position),
      m_axes(glm::mat3_cast(rotation)),
      m_screenSize(glm::max(screenSize, Vec2(1))),
      m_spread(Vec2(m_screenSize.x / m_screenSize.y, 1) * Tan(Clamp(lens.fieldOfView, 0.01F, 179) * kDegToRad / 2)),
      m_near(std::max(lens.nearClip, kLeastDepth)),
      m_far(std::max(lens.farClip, 2 * m_near)) {}

Vec3 View::WorldToScreen(const Vec3& point) const {
    const Vec3 local = (point - m_position) * m_axes;
    // Keeps the divisor away from zero without changing its sign; the returned z is still the
    // unclamped depth.
    const float depth = std::abs(local.z) < kLeastDepth ? std::copysign(kLeastDepth, local.z) : local.z;
    return {(Vec2(local) / (m_spread * depth) + 1.0F) * m_screenSize / 2.0F, local.z};
}

Ray View::ScreenRay(const Vec2& point) const {
    // This direction has a depth of exactly 1, so multiplying it by m_near lands on the near
    // plane. Normalising first would fall short of the plane away from the screen's centre.
    const Vec3 direction = m_axes * Vec3((point / m_screenSize * 2.0F - 1.0F) * m_spread, 1);
    return {m_position + direction * m_near, glm::normalize(direction)};
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.center - m_position;
    const Vec3 extents = bounds.extents();
    // How far the box gets along a normal, measured at its farthest corner. The box is rejected
    // once that corner lies behind any one plane. The side normals need no unit length, as they
    // are compared with 0.
    const auto reach = [&](const Vec3& normal) {
        return glm::dot(center, normal) + glm::dot(extents, glm::abs(normal));
    };
    const Vec3 wide = forward() * m_spread.x;
    const Vec3 high = forward() * m_spread.y;
    return reach(forward()) >= m_near && reach(-forward()) >= -m_far && reach(wide + right()) >= 0 &&
           reach(wide - right()) >= 0 && reach(high + up()) >= 0 && reach(high - up()) >= 0;
}

float View::PixelsPerMetre(float distance) const {
    return m_screenSize.y / (2 * m_spread.y * std::max(distance, kLeastDepth));
}

Mat4 View::ToClipSpace() const {
    Mat4 projection(0);
    projection[0][0] = 1 / m_spread.x;
    projection[1][1] = 1 / m_spread.y;
    // With w equal to the depth z, the quotient is 1 at z = m_near and 0 at z = m_far.
    projection[2][2] = -m_near / (m_far - m_near);
    projection[3][2] = m_near * m_far / (m_far - m_near);
    projection[2][3] = 1;
    return projection * Mat4(glm::transpose(m_axes));
}

Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    // Absolute axes add up what each side of the box contributes, so a quarter turn about y swaps
    // the x and z sizes.
    const glm::mat3 spans(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])), glm::abs(Vec3(transform[2])));
    return {Vec3(transform * Vec4(bounds.center, 1)), spans * bounds.size};
}

float Distance(const Vec3& point, const Bounds& bounds) {
    return glm::length(glm::max(glm::abs(point - bounds.center) - bounds.extents(), Vec3(0)));
}

}  // namespace engine

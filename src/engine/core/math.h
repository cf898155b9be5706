#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/portable_math.h"

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< The default value is no rotation.
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline constexpr float kPi = 3.14159265358979F;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike std::clamp this is defined for every pair of limits, as content may hold any.
inline float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Goes from `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, in 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The same angle in (-180, 180].
inline float SignedDegrees(float angle) {
    const float wrapped = Repeat(angle, 360);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

inline float SqrLength(const Vec3& v) {
    return glm::dot(v, v);
}

inline bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The direction of `v`, or zero when it is too short to have one.
inline Vec3 Normalized(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5F ? v / length : Vec3{};
}

/// The angle between two directions, or 0 when either has no length.
float Angle(const Vec3& a, const Vec3& b);

Quat AngleAxis(float degrees, const Vec3& axis);

/// The rotation by z, then x, then y.
Quat Euler(const Vec3& degrees);

/// The inverse of Euler, with each angle in 0..360.
Vec3 EulerAngles(const Quat& rotation);

/// The inverse of Euler, with each angle in (-180, 180].
Vec3 SignedEulerAngles(const Quat& rotation);

/// The rotation that turns z to `forward` and y as near to `up` as it can be. No rotation when `forward` is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// Normalised linear interpolation along the shorter way, with `t` held to 0..1.
Quat Nlerp(const Quat& from, const Quat& to, float t);

/// Spherical interpolation along the shorter way. `t` may lie outside 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

/// One step of a critically damped spring that never overshoots. `rate` is the spring's state between calls.
float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime);
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& rate, float smoothTime, float deltaTime);

}  // namespace engine

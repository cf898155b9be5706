/*
 * Implements the rotation and smoothing functions that are too long for the header. Degrees are
 * converted to radians at the edges, and directions pass through Normalized, whose exact zero
 * marks input too short to use. Euler and SignedEulerAngles must agree on the order of axes, as
 * one undoes the other.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

template <class T>
T SmoothDampAny(const T& current, const T& target, T& rate, float smoothTime, float deltaTime) {
    // The floor on smoothTime avoids a division by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4F);
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so long frames remain stable.
    const float decay = 1 / (1 + x + 0.48F * x * x + 0.235F * x * x * x);
    const T offset = current - target;
    const T travel = (rate + omega * offset) * deltaTime;
    const T next = target + (offset + travel) * decay;
    // Positive once the step has passed the target; it then lands there and drops its speed. From
    // 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5, the step reaches about 2.63 and goes
    // on.
    if (glm::dot(target - current, next - target) > 0) {
        rate = T{};
        return target;
    }
    rate = (rate - omega * travel) * decay;
    return next;
}

}  // namespace

float Angle(const Vec3& a, const Vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where the arc cosine is undefined.
    return lengths < 1e-15F ? 0 : Acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * kRadToDeg;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(degrees * kDegToRad, direction);
}

Quat Euler(const Vec3& degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost factor turns first, which gives z, x, y.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 SignedEulerAngles(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];
    // This is the cosine of the pitch. It also scales both arguments of the roll below, so it
    // cancels out there, but near zero it would leave them mere noise.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = Atan2(-forward.y, level);
    // Straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level < 1e-4F) {
        return Vec3{pitch, Atan2(-right.z, right.x), 0} * kRadToDeg;
    }
    return Vec3{pitch, Atan2(forward.x, forward.z), Atan2(right.y, up.y)} * kRadToDeg;
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 angles = SignedEulerAngles(rotation);
    // A pitch of -90 comes out as 270.
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3{}) {
        // Reached when `up` is zero or parallel to `forward`. Looking straight up, the top tips
        // backwards, and looking down it tips forwards, as a plain pitch would do.
        x = Normalized(glm::cross(std::abs(z.y) > 0.9F ? -kForward * z.y : kUp, z));
    }
    return glm::normalize(glm::quat_cast(glm::mat3{x, glm::cross(z, x), z}));
}

Quat Nlerp(const Quat& from, const Quat& to, float t) {
    const float share = Clamp01(t);
    // A quaternion and its negative are the same rotation; the negated one lies nearer when the
    // dot product is negative.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

// glm::slerp's steps, with the portable acos.
Quat Slerp(const Quat& from, const Quat& to, float t) {
    Quat target = to;
    float cosine = glm::dot(from, to);
    if (cosine < 0) {  // the short way round
        target = -to;
        cosine = -cosine;
    }
    if (cosine > 1 - glm::epsilon<float>()) {  // sin(angle) would be too close to zero to divide by
        return glm::normalize(Quat(glm::mix(from.w, target.w, t), glm::mix(from.x, target.x, t),
                                   glm::mix(from.y, target.y, t), glm::mix(from.z, target.z, t)));
    }
    // The angle is at most 90 degrees here, as the cosine was made positive, so its sine is well
    // away from zero except for the near-equal case handled above.
    const float angle = Acos(cosine);
    return glm::normalize((std::sin((1 - t) * angle) * from + std::sin(t * angle) * target) / std::sin(angle));
}

float SmoothDamp(float current, float target, float& rate, float smoothTime, float deltaTime) {
    return SmoothDampAny(current, target, rate, smoothTime, deltaTime);
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& rate, float smoothTime, float deltaTime) {
    return SmoothDampAny(current, target, rate, smoothTime, deltaTime);
}

}  // namespace engine

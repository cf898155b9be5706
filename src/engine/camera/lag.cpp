/*
 * Works out in closed form how far a follower trails a goal that moves evenly during the step.
 * Rotations use the same formula: the gap and the goal's movement become rotation vectors, and the
 * result is turned back into a rotation.
 */
#include "engine/camera/lag.h"

#include <utility>

namespace engine {
namespace {

/// The shorter turn from one rotation to another, as axis times angle in the world.
Vec3 Between(const Quat& from, const Quat& to) {
    const Quat rotation = to * glm::conjugate(from);
    // A quaternion and its negative are the same rotation; the one with w >= 0 turns by at most
    // 180 degrees.
    const Quat shortest = rotation.w < 0 ? -rotation : rotation;
    const Vec3 axis{shortest.x, shortest.y, shortest.z};
    const float sine = glm::length(axis);
    return sine > 0 ? axis * (2 * Atan2(sine, shortest.w) / sine) : Vec3{};
}

Quat FromRotationVector(const Vec3& vector) {
    const float angle = glm::length(vector);
    return angle > 0 ? glm::angleAxis(angle, vector / angle) : Quat{};
}

}  // namespace

float Lag(float behind, float moved, float damping, float seconds) {
    if (damping <= 0) {
        return 0;
    }
    if (seconds <= 0) {
        return behind + moved;
    }
    // Moving 1 in 0.1 s with damping 0.5 settles at 5 behind; starting from 0, this step ends
    // about 0.91 behind.
    const float settled = moved / seconds * damping;
    return behind + (behind - settled) * Expm1(-seconds / damping);
}

Vec3 Lag(const Vec3& behind, const Vec3& moved, const Vec3& damping, float seconds) {
    return {Lag(behind.x, moved.x, damping.x, seconds), Lag(behind.y, moved.y, damping.y, seconds),
            Lag(behind.z, moved.z, damping.z, seconds)};
}

Quat LaggingRotation::Follow(const Quat& goal, float damping, float seconds) {
    Vec3 behind;
    if (std::exchange(m_known, true)) {
        behind = Lag(Between(m_rotation, m_goal), Between(m_goal, goal), Vec3(damping), seconds);
    }
    m_goal = goal;
    m_rotation = glm::normalize(FromRotationVector(-behind) * goal);
    return m_rotation;
}

}  // namespace engine

#pragma once

#include "engine/core/math.h"

namespace engine {

/// How far a follower is behind after `seconds`, when it was `behind` and its goal has since `moved` at an even pace.
/// It settles at the goal's speed times `damping`, whatever the frame rate, so uneven frames do not shake it.
float Lag(float behind, float moved, float damping, float seconds);
Vec3 Lag(const Vec3& behind, const Vec3& moved, const Vec3& damping, float seconds);

/// A rotation that trails its goal in the same way.
class LaggingRotation {
public:
    /// The next Follow lands on its goal.
    void Reset() { m_known = false; }

    Quat Follow(const Quat& goal, float damping, float seconds);

private:
    Quat m_goal;
    Quat m_rotation;
    bool m_known = false;
};

}  // namespace engine

#pragma once

#include "engine/scene/node.h"

namespace VorunGames::Navigation {

/// When a straight projectile of that speed meets a target of constant velocity, both seen from the shooter.
/// 0 when it never does.
float InterceptTime(const engine::Vec3& relativePosition, const engine::Vec3& relativeVelocity, float speed);

/// Leads a target, measuring both velocities from the positions of the physics step before.
class InterceptTracker {
public:
    /// Where to aim. A `speed` of 0 means that the shooter is its own projectile.
    engine::Vec3 InterceptPoint(const engine::Vec3& self, const engine::Vec3& target, float speed) const;

    /// Once in each physics step. No target counts as one at the origin.
    void Remember(const engine::Node& self, const engine::Ref<engine::Node>& target);

private:
    engine::Vec3 m_selfPrevPosition;
    engine::Vec3 m_targetPrevPosition;
};

}  // namespace VorunGames::Navigation

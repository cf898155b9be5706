#pragma once

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace VorunGames::DamageModel {

/// One blow to an aircraft.
///
/// For bullets, `dealer` and `receiver` are network view ids. For collisions and self-destruction both are the actor
/// number of the aircraft's owner. Neither is ever a registry's key.
struct Hit {
    /// More than any integrity.
    static constexpr float LETHAL = 2147483648.0F;

    float timestamp = 0;  ///< When the record was made on this machine.
    int dealer = 0;
    int receiver = 0;  ///< -1 for something without a network view.
    float value = 0;
    bool isFinal = false;   ///< Only on the copy that the destruction event carries.
    engine::Vec3 point;     ///< In the frame of what was hit.
    engine::Vec3 velocity;  ///< Of the blow, in the world.
    engine::Vec3 normal;
    bool isLocal = false;  ///< Found on this machine, and not told by another.

    Hit() = default;
    Hit(int from, int to, float damage, const engine::Vec3& where, const engine::Vec3& blow,
        const engine::Vec3& surfaceNormal, bool local)
        : timestamp(engine::Clock::Now()),
          dealer(from),
          receiver(to),
          value(damage),
          point(where),
          velocity(blow),
          normal(surfaceNormal),
          isLocal(local) {}

    /// A hit at the node's origin along its forward axis, with `id` as both dealer and receiver.
    static Hit SelfInflicted(const engine::Node& node, int id, float damage) {
        return {id, id, damage, {}, node.forward(), node.up(), true};
    }
};

}  // namespace VorunGames::DamageModel

#pragma once

#include "engine/particles/particle_system.h"

namespace VorunGames::FXControllers {

/// Of both ends of the start colour; their other channels stay.
inline void SetStartAlpha(engine::ParticleSystem& system, float alpha) {
    system.startColor.min.a = alpha;
    system.startColor.max.a = alpha;
}

/// Gives a flame its opacity, and its length as the z scale of its node.
inline void ShapeFlame(engine::Node& flame, std::span<const engine::Ref<engine::ParticleSystem>> systems, float alpha,
                       float length) {
    for (const engine::Ref<engine::ParticleSystem>& system : systems) {
        SetStartAlpha(*system, alpha);
    }
    flame.SetLocalScale({engine::Vec2(flame.localScale()), length});
}

}  // namespace VorunGames::FXControllers

#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/particles/particle_system.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// Turns the gun's shots into particles. Each child is a barrel, and the barrels take turns.
class ParticleSystemsShooter final : public engine::Component, public Pool::IPoolElement {
public:
    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override { m_index = 0; }
    void OnLifecycleComplete() override;

private:
    void OnShot(int count);

    std::vector<std::vector<engine::Ref<engine::ParticleSystem>>> m_systems;
    engine::Ref<IShotProvider> m_shotProvider;
    std::size_t m_index = 0;
};

}  // namespace VorunGames::DamageModel

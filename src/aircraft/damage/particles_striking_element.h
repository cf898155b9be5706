#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/net/network_view.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/prelude.h"

namespace VorunGames::DamageModel {

/// Writes the ray along which each bullet has just travelled.
struct BuildRaycastCommandsJob {
    std::span<const engine::Particle> particles;
    float deltaTime;
    engine::LayerMask layerMask;
    std::span<engine::RayCommand> commands;

    void Execute(int index) const;
};

/// Lists the rays that struck something.
struct ConfirmHitJob {
    std::span<const engine::CastHit> hits;
    std::vector<int>& confirmedHitIds;

    void Execute(int index) const;
};

/// Makes bullets of the particles on its node: whatever one passes through in a frame is hit.
/// A replica's bullets are only for show.
class ParticlesStrikingElement final : public engine::Component,
                                       public engine::ParticleJob,
                                       public Netplay::FakeModeFlag {
public:
    static constexpr int BATCH_COUNT = 16;

    engine::LayerMask hitMask;
    engine::LayerMask solidMask;  ///< What stops a bullet.
    float damage = 1;

    static void Describe(engine::TypeBuilder<ParticlesStrikingElement>& type);

    void OnParticlesMoved(engine::ParticleSystem& system) override;

private:
    void OnCreated() override;
    void Strike(const engine::CastHit& contact, const engine::Vec3& velocity) const;

    engine::Ref<engine::NetworkView> m_netplayView;

    // Kept between frames for their capacity.
    std::vector<engine::RayCommand> m_commands;
    std::vector<engine::CastHit> m_results;
    std::vector<int> m_confirmed;
};

}  // namespace VorunGames::DamageModel

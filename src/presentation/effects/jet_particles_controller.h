/*
 * Declares a flame that looks up its systems and throttle provider in pool callbacks and keeps
 * them, so that its frame update only reads.
 */
#pragma once

#include "aircraft/flight/flight_providers.h"
#include "engine/particles/particle_system.h"
#include "foundation/pool/pool_interfaces.h"
#include "presentation/effects/visible_effect.h"

namespace VorunGames::FXControllers {

/// The engine's flame.
class JetParticlesController final : public VisibleEffect, public Pool::IPoolElement {
public:
    /// Both over the actual throttle.
    engine::Curve alpha;
    // Becomes the node's local z scale; x and y keep theirs.
    engine::Curve scale;

    static void Describe(engine::TypeBuilder<JetParticlesController>& type);

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override;

private:
    void OnFrame() override;

    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
    // Looked up again as each lifecycle begins, from the parents the node then has.
    engine::Ref<Flight::IActualThrottleProvider> m_throttleProvider;
};

}  // namespace VorunGames::FXControllers

#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// Deals its own aircraft a lethal hit at every report of an obstacle, and when it has been enabled for `lifetime`.
class SelfDestructer final : public engine::Component, public Pool::IPoolElement {
public:
    float lifetime = 10;
    Utils::VorunTimer selfDestructionTimer;

    static void Describe(engine::TypeBuilder<SelfDestructer>& type) {
        type.Field("lifetime", &SelfDestructer::lifetime);
    }

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    void OnEnabled() override { selfDestructionTimer.Start(lifetime); }
    void OnDisabled() override { selfDestructionTimer.Stop(); }
    void OnFrame() override { selfDestructionTimer.Update(); }
    void SelfDestruct();

    engine::Ref<IHitHandler> m_hitHandler;
    engine::Ref<IObstacleDetectionProvider> m_obstacleDetectionProvider;
};

}  // namespace VorunGames::DamageModel

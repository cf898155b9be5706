#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// Turns a hard collision into one hit for each point of contact. A replica's is disabled.
class CollisionStrikingElement final : public engine::Component,
                                       public Pool::IPoolElement,
                                       public Netplay::INetplayFakeMode {
public:
    float damageImpulseThroshold = 1;
    float damageImpulseMod = 1;

    static void Describe(engine::TypeBuilder<CollisionStrikingElement>& type);

    bool FakeMode() const override { return !enabled(); }
    void SetFakeMode(bool fakeMode) override { SetEnabled(!fakeMode); }

    void OnLifecycleBegin() override { m_hitHandler = FindInParents<IHitHandler>(); }

private:
    void OnCollided(const engine::Collision& collision) override;

    engine::Ref<IHitHandler> m_hitHandler;
};

}  // namespace VorunGames::DamageModel

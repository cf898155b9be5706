#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// Every hit pushes the body where it landed, so one off centre also turns it.
class RigidbodyHitForce final : public engine::Component, public Pool::IPoolElement {
public:
    float hitForce = 0;

    static void Describe(engine::TypeBuilder<RigidbodyHitForce>& type);

    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    void OnHit(const Hit& hit);

    engine::Ref<IHitProvider> m_hitProvider;
};

}  // namespace VorunGames::DamageModel

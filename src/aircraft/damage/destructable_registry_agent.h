#pragma once

#include "aircraft/damage/damage_providers.h"
#include "foundation/pool/pool_interfaces.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Registry {

/// Keeps its aircraft in a registry for exactly as long as that is active and not destroyed.
class DestructableRegistryAgent final : public engine::Component, public Pool::IPoolElement {
public:
    engine::Ref<Registry> registry;

    static void Describe(engine::TypeBuilder<DestructableRegistryAgent>& type);

    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    void OnDestroyed() override { Leave(); }
    void Leave();

    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
};

}  // namespace VorunGames::Registry

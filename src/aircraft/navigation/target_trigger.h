#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Navigation {

/// An aircraft's target. It drops one that has been taken away, and any once its own aircraft is destroyed.
class TargetTrigger final : public engine::Component, public ITargetProvider, public Pool::IPoolElement {
public:
    static void Describe(engine::TypeBuilder<TargetTrigger>& type);

    Utils::VorunEvent<engine::Ref<engine::Node>>& onTarget() override { return m_onTarget; }
    engine::Ref<engine::Node> Current() const override { return m_target; }
    void SetTarget(const engine::Ref<engine::Node>& target) override;

    void OnLifecycleBegin() override { m_destructionProvider = FindInParents<DamageModel::IDestructionProvider>(); }
    void OnDefaults() override;

private:
    void OnFrame() override;

    Utils::VorunEvent<engine::Ref<engine::Node>> m_onTarget;
    engine::Ref<engine::Node> m_target;
    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
};

}  // namespace VorunGames::Navigation

#pragma once

#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/damage_providers.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Controls {

/// Keeps the hub above it on a living aircraft of the registry, moving on when the one it chose is removed.
class PlayerControlsAliveSwitcher final : public engine::Component {
public:
    engine::Ref<Registry::Registry> registry;

    static void Describe(engine::TypeBuilder<PlayerControlsAliveSwitcher>& type);

private:
    void OnStarted() override;
    void OnAdd(const engine::Ref<engine::Node>& aircraft);
    void OnRemove(const engine::Ref<engine::Node>& aircraft) { m_destructionProviders.erase(aircraft); }
    void Switch();

    Utils::OrderedMap<engine::Ref<engine::Node>, engine::Ref<DamageModel::IDestructionProvider>> m_destructionProviders;
    engine::Ref<IControlTargetHandler> m_controlTargetHandler;
    engine::Ref<DamageModel::IDestroyProvider> m_destroyProvider;
};

}  // namespace VorunGames::Controls

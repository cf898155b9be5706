/*
 * Keeps a map from each aircraft of the registry to its destruction provider, and uses it to pick
 * a target for the hub. An added aircraft triggers a switch if the hub holds nothing, and after
 * that the chosen aircraft's onDestroy event triggers the next one.
 */
#include "aircraft/controls/player_controls_alive_switcher.h"

namespace VorunGames::Controls {

using Switcher = PlayerControlsAliveSwitcher;

void Switcher::Describe(engine::TypeBuilder<Switcher>& type) {
    type.Field("registry", &Switcher::registry);
}

void Switcher::OnStarted() {
    // Found before following the registry, because OnAdd dereferences it.
    m_controlTargetHandler = FindInParents<IControlTargetHandler>();
    registry->Follow(engine::Bind(this, &Switcher::OnAdd), engine::Bind(this, &Switcher::OnRemove));
}

void Switcher::OnAdd(const engine::Ref<engine::Node>& aircraft) {
    m_destructionProviders.Add(aircraft, aircraft->FindInChildren<DamageModel::IDestructionProvider>());
    if (!m_controlTargetHandler->Current()) {
        Switch();
    }
}

void Switcher::Switch() {
    // Takes the first entry in map order that is not destructed. A wreck still in the registry is
    // passed over.
    const auto alive = std::find_if(m_destructionProviders.begin(), m_destructionProviders.end(),
                                    [](const auto& entry) { return !entry.second->IsDestructed(); });
    if (alive == m_destructionProviders.end()) {
        m_controlTargetHandler->BreakControlTarget();
        return;
    }
    // Null on the first switch. Later the old subscription goes before the pointer is overwritten,
    // so an aircraft left behind no longer triggers a switch.
    if (m_destroyProvider) {
        m_destroyProvider->onDestroy().RemoveListener(engine::Bind(this, &Switcher::Switch));
    }
    m_destroyProvider = alive->first->FindInChildren<DamageModel::IDestroyProvider>();
    m_destroyProvider->onDestroy().AddListener(engine::Bind(this, &Switcher::Switch));
    m_controlTargetHandler->SetControlTarget(alive->first);
}

}  // namespace VorunGames::Controls

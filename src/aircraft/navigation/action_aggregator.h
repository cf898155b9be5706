#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/scene/component.h"

namespace VorunGames::Navigation {

/// Carries the aircraft's activity signal from its gun to its computer pilot.
class ActionAggregator final : public engine::Component, public DamageModel::IActionProvider {
public:
    Utils::VorunEvent<>& onAction() override { return m_onAction; }
    void OnAction() override { m_onAction.Invoke(); }

private:
    Utils::VorunEvent<> m_onAction;
};

}  // namespace VorunGames::Navigation

#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/damage/netplay_player_team.h"
#include "aircraft/navigation/abstract_automation.h"
#include "aircraft/navigation/navigation_providers.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Navigation {

/// Chooses a target among the aircraft of other teams, and chooses anew when the fight has been quiet for a while.
class AutoTarget final : public AbstractAutomation, public IAutoTargetProvider {
public:
    engine::Ref<Registry::Registry> registry;
    float closeRangeThreshold = 1000;
    float holdTime = 15;

    static void Describe(engine::TypeBuilder<AutoTarget>& type);

    /// The nearest enemy; but from the first one within close range on, the one least off the nose.
    engine::Ref<engine::Node> GetAvailableTarget() const override;

    void OnDeploy() override;
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnEnabled() override { OnTarget(m_targetProvider->Current()); }
    void OnFrame() override;
    void OnReaction(float delay) override;

    void OnTarget(const engine::Ref<engine::Node>& target);
    void Hold() { m_holdTimer.Start(holdTime); }
    bool IsLivingEnemy(engine::Node& candidate) const;

    Utils::VorunTimer m_holdTimer;
    engine::Ref<DamageModel::IActionProvider> m_actionProvider;
    engine::Ref<ITargetProvider> m_targetProvider;
    engine::Ref<Netplay::NetplayPlayerTeam> m_team;
};

}  // namespace VorunGames::Navigation

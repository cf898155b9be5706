#pragma once

#include <map>

#include "aircraft/damage/damage_providers.h"
#include "foundation/registry/registry.h"

namespace VorunGames::BattleAnalysis {

/// Gathers the hits and destructions of all aircraft of a registry, while it is enabled.
class DamageActivityAggregator final : public engine::Component {
public:
    using Hit = DamageModel::Hit;

    Utils::VorunEvent<Hit> onHit;

    /// With the killing hit, and the hits on that aircraft that were heard until then. Not raised when there are none.
    Utils::VorunEvent<Hit, std::vector<Hit>> onDestruction;

    engine::Ref<Registry::Registry> registry;

    static void Describe(engine::TypeBuilder<DamageActivityAggregator>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void OnAddVehicle(const engine::Ref<engine::Node>& vehicle);
    void OnRemoveVehicle(const engine::Ref<engine::Node>& vehicle);
    void OnVehicleHit(const Hit& hit);
    void OnVehicleDestructed(const Hit& hit);

    std::map<int, std::vector<Hit>> m_hits;  ///< By receiver.
};

}  // namespace VorunGames::BattleAnalysis

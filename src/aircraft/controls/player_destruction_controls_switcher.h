#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Controls {

/// When the hub's aircraft is destroyed, hands the hub its killer, or else any aircraft that is left.
/// It passes on again when that one vanishes: its player has left, or it was a wreck already.
class PlayerDestructionControlsSwitcher final : public AbstractControlTargetHandler {
public:
    engine::Ref<Registry::Registry> vehicles;
    engine::Ref<Registry::Registry> weapons;

    static void Describe(engine::TypeBuilder<PlayerDestructionControlsSwitcher>& type);

private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnFrame() override;
    void OnDestruction(const DamageModel::Hit& hit);

    /// To any aircraft that is left, when `wanted` is not in the scene.
    void PassOn(engine::Ref<engine::Node> wanted);
    engine::Ref<engine::Node> FindKiller(const DamageModel::Hit& hit) const;

    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
    engine::Ref<engine::Node> m_watched;  ///< What it has handed the hub, while the hub holds that.
};

}  // namespace VorunGames::Controls

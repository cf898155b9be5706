#pragma once

#include "aircraft/damage/destruction_listener.h"
#include "engine/physics/collider.h"

namespace VorunGames::Navigation {

/// The collider on its node is on for as long as the aircraft is whole.
class VisibilityColliderSwitcher final : public DamageModel::DestructionListener {
public:
    void OnDefaults() override { Find<engine::Collider>()->SetEnabled(true); }

private:
    void OnDestruction(const DamageModel::Hit& /*hit*/) override { Find<engine::Collider>()->SetEnabled(false); }
};

}  // namespace VorunGames::Navigation

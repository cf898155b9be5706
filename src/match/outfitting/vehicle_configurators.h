#pragma once

#include "engine/prelude.h"

namespace VorunGames::Outfitting {

/// For flights without a room: makes what the spawner above it spawns the player's aircraft, or an opponent.
class VehicleConfigurator final : public engine::Component {
public:
    bool isPlayer = false;
    std::string otherTag = "Untagged";
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<VehicleConfigurator>& type);

private:
    void OnCreated() override;
    void OnConfigure(const engine::Ref<engine::Node>& aircraft);
};

}  // namespace VorunGames::Outfitting

#pragma once

#include "engine/prelude.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Outfitting {

/// For flights without a room: makes what the spawner above it spawns the player's aircraft, or an opponent.
class VehicleConfigurator final : public engine::Component {
public:
    bool isPlayer = false;
    std::string otherTag = "Untagged";
    std::string playerTag = Netplay::PLAYER;

    static void Describe(engine::TypeBuilder<VehicleConfigurator>& type);

private:
    void OnCreated() override;
    void OnConfigure(const engine::Ref<engine::Node>& aircraft);
};

}  // namespace VorunGames::Outfitting

/// In a network spawn slot: hands the input to the aircraft when the slot is the local player's.
class VehicleConfigurator2 final : public engine::Component {
public:
    int SlotId() const { return VorunGames::Netplay::SlotId(node()); }

private:
    void OnCreated() override;
    void OnConfigure(const engine::Ref<engine::Node>& aircraft);
};

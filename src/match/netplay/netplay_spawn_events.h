#pragma once

#include "match/outfitting/outfitting.h"

namespace VorunGames::Netplay {

/// Announces the local player's aircraft to the room as it starts.
class NetplayPlayerVehicleSpawnEvent final : public engine::Component {
public:
    engine::Ref<Outfitting::Outfitting> outfitting;

    static void Describe(engine::TypeBuilder<NetplayPlayerVehicleSpawnEvent>& type);

private:
    void OnStarted() override;
};

/// On the master, as it starts: announces a computer pilot's aircraft for its slot, unless a player has that.
class NetplayAIVehicleSpawnEvent final : public engine::Component {
public:
    std::vector<engine::Ref<Outfitting::Aircraft>> aircrafts;

    static void Describe(engine::TypeBuilder<NetplayAIVehicleSpawnEvent>& type);

private:
    void OnStarted() override;
};

}  // namespace VorunGames::Netplay

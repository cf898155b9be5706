/*
 * Raises one spawn announcement as a component starts, made of a slot, a newly allocated view id
 * and the aircraft's JSON text. A player's slot is the local actor's number, while a computer
 * pilot's is the slot of its node.
 */
#include "match/netplay/netplay_spawn_events.h"

#include "engine/net/network.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

void NetplayPlayerVehicleSpawnEvent::Describe(engine::TypeBuilder<NetplayPlayerVehicleSpawnEvent>& type) {
    type.Field("outfitting", &NetplayPlayerVehicleSpawnEvent::outfitting);
}

void NetplayPlayerVehicleSpawnEvent::OnStarted() {
    auto& network = engine::Service<engine::Network>();
    const Outfitting::Aircraft& chosen = outfitting->at(outfitting->selectionId);
    SpawnAnnouncement{network.localActor(), network.AllocatePlayerViewId(), chosen.ToString()}.Raise();
}

void NetplayAIVehicleSpawnEvent::Describe(engine::TypeBuilder<NetplayAIVehicleSpawnEvent>& type) {
    type.Field("aircrafts", &NetplayAIVehicleSpawnEvent::aircrafts);
}

void NetplayAIVehicleSpawnEvent::OnStarted() {
    auto& network = engine::Service<engine::Network>();
    const int slot = SlotId(node());
    // Every client runs this, so without the master test a free slot would get an announcement
    // from each of them.
    if (network.isMaster() && !network.HasPlayer(slot)) {
        SpawnAnnouncement{slot, network.AllocateRoomViewId(), engine::Random::Pick(aircrafts)->ToString()}.Raise();
    }
}

}  // namespace VorunGames::Netplay

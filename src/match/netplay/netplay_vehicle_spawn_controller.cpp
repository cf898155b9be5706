/*
 * Turns cached spawn announcements into aircraft for the slot of its node. CatchUp reads the cache
 * from m_eventsSeen onward, at the start and on each network event, and Spawn hands the template
 * to the spawner. The spawner's callbacks finish the aircraft: OnSpawn gives it its tags, view id
 * and place, and OnActive switches its automation.
 */
#include "match/netplay/netplay_vehicle_spawn_controller.h"

#include "aircraft/controls/automation_controller.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/view_id.h"
#include "match/netplay/netplay_custom_events_cache.h"

namespace VorunGames::Netplay {

using engine::Network;
using engine::Service;

void NetplayVehicleSpawnController::Describe(engine::TypeBuilder<NetplayVehicleSpawnController>& type) {
    type.Field("rndRange", &NetplayVehicleSpawnController::rndRange);
}

void NetplayVehicleSpawnController::OnCreated() {
    Service<Network>().AddListener(this);
    m_spawner = Find<Spawners::Spawner>();
    m_spawner->onSpawn().AddListener(engine::Bind(this, &NetplayVehicleSpawnController::OnSpawn));
    m_spawner->onActivate().AddListener(engine::Bind(this, &NetplayVehicleSpawnController::OnActive));
}

void NetplayVehicleSpawnController::CatchUp() {
    const auto& network = Service<Network>();
    const std::vector<engine::NetworkEvent>& events = NetplayCustomEventsCache::All(NetplayCustomEventTypes::spawn);
    while (m_eventsSeen < events.size()) {
        // The index moves on before the entry is judged, so an announcement for another slot, or
        // without an owner, is passed over and not looked at again.
        const SpawnAnnouncement announcement = SpawnAnnouncement::From(events[m_eventsSeen++]).value();
        // The cache outlasts players and rooms, and nobody would fly, or could shoot down, what they left in it.
        const bool hasOwner = network.HasPlayer(engine::ViewId::Owner(announcement.viewId, network.masterActor()));
        if (announcement.slot == SlotId(node()) && hasOwner) {
            Spawn(announcement);
        }
    }
}

void NetplayVehicleSpawnController::Spawn(const SpawnAnnouncement& announcement) {
    // OnSpawn reads m_viewId, so the id and the template both have to be in place before the
    // spawner is called.
    m_viewId = announcement.viewId;
    m_spawner->original = announcement.Template();
    m_spawner->Spawn(true);
}

void NetplayVehicleSpawnController::OnSpawn(const engine::Ref<engine::Node>& aircraft) {
    auto& network = Service<Network>();
    // A player's slot is its actor number, so the same number finds the player and tells whether
    // it is the local one. A computer pilot's aircraft gets neither tag.
    if (const int slot = SlotId(node()); network.HasPlayer(slot)) {
        network.SetTagObject(slot, aircraft);
        if (slot == network.localActor()) {
            aircraft->SetTag(PLAYER);
        }
    }
    aircraft->Find<engine::NetworkView>()->SetId(m_viewId);
    aircraft->SetPosition(aircraft->position() + rndRange / 2.0F);
}

void NetplayVehicleSpawnController::OnActive(const engine::Ref<engine::Node>& aircraft) {
    const auto& network = Service<Network>();
    const auto automation = aircraft->FindInChildren<Controls::AutomationController>();
    // A computer pilot is flown by the master alone. On the other clients, and for every player's
    // aircraft, the automation is switched off.
    if (network.isMaster() && !network.HasPlayer(SlotId(node()))) {
        automation->Enable();
    } else {
        automation->Disable();
    }
}

}  // namespace VorunGames::Netplay

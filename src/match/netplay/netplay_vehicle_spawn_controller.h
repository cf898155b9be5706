#pragma once

#include "foundation/spawners/spawner.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

/// Spawns each aircraft that is announced for its slot, once, and ties it to its view and its pilot.
class NetplayVehicleSpawnController final : public engine::Component, public engine::NetworkListener {
public:
    /// Half of it is added to the spawn position.
    engine::Vec3 rndRange;

    static void Describe(engine::TypeBuilder<NetplayVehicleSpawnController>& type);

private:
    void OnCreated() override;
    void OnStarted() override { CatchUp(); }
    void OnJoinedRoom() override { m_eventsSeen = 0; }
    void OnEvent(const engine::NetworkEvent& /*event*/) override { CatchUp(); }

    void CatchUp();
    void Spawn(const SpawnAnnouncement& announcement);
    void OnSpawn(const engine::Ref<engine::Node>& aircraft);
    void OnActive(const engine::Ref<engine::Node>& aircraft);

    engine::Ref<Spawners::Spawner> m_spawner;
    std::size_t m_eventsSeen = 0;  ///< Of the cached spawn events.
    int m_viewId = 0;
};

}  // namespace VorunGames::Netplay

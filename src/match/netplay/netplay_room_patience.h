#pragma once

#include "engine/net/network_listener.h"
#include "engine/prelude.h"
#include "match/netplay/netplay_match.h"

namespace VorunGames::Netplay {

/// Leaves a room whose master does not start the match. A player could otherwise make rooms and never play them, and
/// hold everybody who joins one. Before the room is staffed it makes a room of its own; after, it disconnects, and so
/// goes back to the hangar.
class NetplayRoomPatience final : public engine::NetworkComponent {
public:
    /// Seconds from joining a room, or from a change of its master, until the match must have started. An honest
    /// master staffs its room and starts within some 25 s.
    float startWithin = 30;

    static void Describe(engine::TypeBuilder<NetplayRoomPatience>& type);

private:
    void OnCreated() override;
    void OnJoinedRoom() override { Restart(); }
    void OnMasterSwitched() override { Restart(); }
    void OnDisconnected() override { StopAllRoutines(); }
    void OnEvent(const engine::NetworkEvent& event) override;

    void Restart();
    engine::Routine WaitForTheStart();

    engine::Ref<NetplayMatch> m_match;
};

}  // namespace VorunGames::Netplay

#pragma once

#include "engine/net/network_listener.h"
#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// On the master: closes the room once it is full or has waited long enough, and says that the match is staffed.
/// A new master does so afresh, whether or not the old one had.
class NetplayTeam final : public engine::NetworkComponent {
public:
    float waitingForPlayersMaxTime = 10;
    std::uint8_t playersCount = 8;

    static void Describe(engine::TypeBuilder<NetplayTeam>& type);

    void TeamStaffed();

private:
    void OnJoinedRoom() override;
    void OnPlayerEntered(int /*actor*/) override { StaffIfFull(); }
    void OnMasterSwitched() override;

    void StaffIfFull();
    engine::Routine WaitForPlayersRoutine();
};

}  // namespace VorunGames::Netplay

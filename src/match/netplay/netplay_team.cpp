/*
 * Settles on the master when the room is staffed: once enough players are in, or when the wait
 * ends. Both ways lead to TeamStaffed.
 */
#include "match/netplay/netplay_team.h"

#include "engine/net/network.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

using engine::Network;
using engine::Service;

void NetplayTeam::Describe(engine::TypeBuilder<NetplayTeam>& type) {
    type.Field("waitingForPlayersMaxTime", &NetplayTeam::waitingForPlayersMaxTime)
        .Field("playersCount", &NetplayTeam::playersCount)
        .Method("TeamStaffed", &NetplayTeam::TeamStaffed);
}

void NetplayTeam::TeamStaffed() {
    Service<Network>().CloseRoom();
    RaisePhase(NetplayCustomEventTypes::staffed);
}

void NetplayTeam::OnJoinedRoom() {
    if (Service<Network>().isMaster()) {
        StartRoutine(WaitForPlayersRoutine());
    }
}

void NetplayTeam::OnMasterSwitched() {
    OnJoinedRoom();
    // Has to follow the start of the wait, so that a full room stops that routine too. In the
    // other order the wait would outlive the staffing.
    StaffIfFull();
}

void NetplayTeam::StaffIfFull() {
    if (const auto& network = Service<Network>(); network.isMaster() && network.playerCount() >= playersCount) {
        // Otherwise the waiting routine would call TeamStaffed a second time.
        StopAllRoutines();
        TeamStaffed();
    }
}

engine::Routine NetplayTeam::WaitForPlayersRoutine() {
    co_yield engine::Seconds(waitingForPlayersMaxTime);
    TeamStaffed();
}

}  // namespace VorunGames::Netplay

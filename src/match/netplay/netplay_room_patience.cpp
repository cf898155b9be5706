/*
 * Runs a countdown on clients that are not the master and gives up on the room when it ends
 * without a start. Joining and a change of master both go through Restart, which drops the old
 * countdown before it begins another. A start event or a disconnection ends it early. The routine
 * judges the room afresh after its wait.
 */
#include "match/netplay/netplay_room_patience.h"

#include "engine/net/network.h"
#include "match/netplay/netplay_custom_events_cache.h"

namespace VorunGames::Netplay {

using engine::Network;
using engine::Service;
using enum NetplayCustomEventTypes;

void NetplayRoomPatience::Describe(engine::TypeBuilder<NetplayRoomPatience>& type) {
    type.Field("startWithin", &NetplayRoomPatience::startWithin);
}

void NetplayRoomPatience::OnCreated() {
    m_match = Find<NetplayMatch>();
}

void NetplayRoomPatience::OnEvent(const engine::NetworkEvent& event) {
    if (Is(event, start)) {
        StopAllRoutines();
    }
}

void NetplayRoomPatience::Restart() {
    StopAllRoutines();
    // The start may already be in the cache, and then no new event would come to stop a countdown
    // begun now.
    if (!Service<Network>().isMaster() && NetplayCustomEventsCache::All(start).empty()) {
        StartRoutine(WaitForTheStart());
    }
}

engine::Routine NetplayRoomPatience::WaitForTheStart() {
    co_yield engine::Seconds(startWithin);
    auto& network = Service<Network>();
    if (!network.inRoom() || network.isMaster() || !NetplayCustomEventsCache::All(start).empty()) {
        co_return;
    }
    const bool staffed = !NetplayCustomEventsCache::All(NetplayCustomEventTypes::staffed).empty();
    engine::Log::Warning("The master of the room has not started the match in {:.0f} s: {}.", startWithin,
                         staffed ? "leaving" : "making a room of its own");
    if (staffed) {
        network.Disconnect();
    } else {
        m_match->SearchAlone();
    }
}

}  // namespace VorunGames::Netplay

/*
 * Steps that hold a match back until it may start, start it, and later disconnect. The first two
 * combine events with the cache, so that what came before a step began still counts.
 */
#include "match/netplay/netplay_phase_steps.h"

#include "engine/net/network.h"
#include "match/netplay/netplay_custom_events_cache.h"

namespace VorunGames::Netplay {

using engine::Network;
using engine::Service;

void NetplayWaitingChecker::Describe(engine::TypeBuilder<NetplayWaitingChecker>& type) {
    type.Field("playersCount", &NetplayWaitingChecker::playersCount);
}

void NetplayWaitingChecker::OnEvent(const engine::NetworkEvent& event) {
    if (Is(event, NetplayCustomEventTypes::start)) {
        m_time = true;
    } else if (Is(event, NetplayCustomEventTypes::spawn) && Service<Network>().isMaster()) {
        // The cache hears an event ahead of components, so this count already includes the
        // announcement being handled.
        m_players = AllAnnounced();
    }
}

engine::Routine NetplayWaitingChecker::Process() {
    m_time = false;
    // Announcements made before the step began will not be raised again, so they are counted here,
    // on any game, master or not.
    m_players = AllAnnounced();
    while (!m_time && !m_players) {
        co_yield engine::NextFrame();
    }
}

bool NetplayWaitingChecker::AllAnnounced() const {
    return std::ssize(NetplayCustomEventsCache::All(NetplayCustomEventTypes::spawn)) == playersCount;
}

engine::Routine NetplayStartMatch::Process() {
    m_isDue = true;
    StartMatch();
    co_return;
}

void NetplayStartMatch::StartMatch() const {
    constexpr auto kStart = NetplayCustomEventTypes::start;
    // The step must have been reached, so a game that becomes master earlier does not start the
    // match too soon. The empty cache keeps a new master from starting it twice.
    if (m_isDue && Service<Network>().isMaster() && NetplayCustomEventsCache::All(kStart).empty()) {
        RaisePhase(kStart);
    }
}

void NetplayDisconnect::Describe(engine::TypeBuilder<NetplayDisconnect>& type) {
    type.Field("delay", &NetplayDisconnect::delay);
}

engine::Routine NetplayDisconnect::Process() {
    co_yield engine::Seconds(delay);
    Service<Network>().Disconnect();
}

}  // namespace VorunGames::Netplay

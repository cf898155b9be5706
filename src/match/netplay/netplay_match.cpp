/*
 * Runs the search for a room as a chain of network callbacks. GetMatch connects, and OnConnected
 * either makes a room at once or starts the routine that retries joining. Each public entry stops
 * the running routine first, so two searches never overlap.
 */
#include "match/netplay/netplay_match.h"

#include "engine/net/network.h"

namespace VorunGames::Netplay {

using engine::Clock;
using engine::Network;
using engine::Service;

void NetplayMatch::Describe(engine::TypeBuilder<NetplayMatch>& type) {
    type.Field("joinTime", &NetplayMatch::joinTime)
        .Field("joinInterval", &NetplayMatch::joinInterval)
        .Field("playersCount", &NetplayMatch::playersCount)
        .Field("skillLevel", &NetplayMatch::skillLevel)
        .Method("GetMatch", &NetplayMatch::GetMatch)
        .Method("Cancel", &NetplayMatch::Cancel);
}

void NetplayMatch::GetMatch() {
    StopAllRoutines();
    Service<Network>().Connect();
}

void NetplayMatch::Cancel() {
    StopAllRoutines();
    Service<Network>().Disconnect();
}

void NetplayMatch::SearchAlone() {
    // Must be set before connecting, because OnConnected reads it. The exchange there clears it,
    // so the next connection searches as usual.
    m_alone = true;
    GetMatch();
}

void NetplayMatch::OnConnected() {
    if (std::exchange(m_alone, false)) {
        // A filter that no room passes, for a room that others can join.
        engine::net::Join request = JoinOrCreateRequest();
        // Rooms are created with the value 0, so this matches none of them, while the new room
        // itself carries 0 and passes the filter of other searchers.
        request.filter = fmt::format("{} = 1", SKILL);
        return Service<Network>().Join(request);
    }
    StartRoutine(JoinOrCreateRoutine());
}

void NetplayMatch::OnCreateRoomFailed(const std::string& message) {
    engine::Log::Error("{}", message);
}

engine::Routine NetplayMatch::JoinOrCreateRoutine() {
    auto& network = Service<Network>();
    const float endJoiningTime = Clock::Now() + joinTime;
    float nextJoiningTime = joinInterval;
    m_isJoining = false;
    while (Clock::Now() < endJoiningTime) {
        // A failed join clears the flag and allows another try; a joined room leaves it set, which
        // idles the loop. With an interval of 3, a try at 40 that fails at 41 is repeated after
        // 43.
        if (!m_isJoining && Clock::Now() > nextJoiningTime) {
            m_isJoining = true;
            nextJoiningTime = Clock::Now() + joinInterval;
            network.Join(JoinRequest());
        }
        co_yield engine::NextFrame();
    }
    if (!network.inRoom()) {
        network.Join(JoinOrCreateRequest());
    }
}

engine::net::Join NetplayMatch::JoinRequest() const {
    return {.lobby = "lobby", .filter = SQL_FILTER, .roomSize = playersCount};
}

engine::net::Join NetplayMatch::JoinOrCreateRequest() const {
    engine::net::Join request = JoinRequest();
    request.create = {.maxPlayers = playersCount, .properties = {{SKILL, 0}}, .lobbyProperties = {SKILL}};
    return request;
}

}  // namespace VorunGames::Netplay

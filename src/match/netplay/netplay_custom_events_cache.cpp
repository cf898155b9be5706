#include "match/netplay/netplay_custom_events_cache.h"

#include "engine/core/error.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"

namespace VorunGames::Netplay {
namespace {

/// Codes from here up, and 0, are not the game's.
constexpr std::uint8_t kFirstReservedCode = 200;

}  // namespace

void NetplayCustomEventsCache::Init() {
    auto& network = engine::Service<engine::Network>();
    network.AddListener(engine::World::Current().Install<NetplayCustomEventsCache>());
    network.SetEventCheck(FollowsProtocol);
}

const std::vector<engine::NetworkEvent>& NetplayCustomEventsCache::All(NetplayCustomEventTypes type) {
    return engine::Service<NetplayCustomEventsCache>().m_cachedEvents[static_cast<std::uint8_t>(type)];
}

const engine::NetworkEvent& NetplayCustomEventsCache::Last(NetplayCustomEventTypes type) {
    if (All(type).empty()) {
        engine::Fail("No event {} has come since the room was joined.", static_cast<int>(type));
    }
    return All(type).back();
}

void NetplayCustomEventsCache::OnEvent(const engine::NetworkEvent& event) {
    if (event.code != 0 && event.code < kFirstReservedCode) {
        m_cachedEvents[event.code].push_back(event);
    }
}

}  // namespace VorunGames::Netplay

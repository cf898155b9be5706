#include "match/netplay/netplay_custom_events_cache.h"

#include "engine/core/error.h"
#include "engine/net/network.h"
#include "engine/scene/world.h"

namespace VorunGames::Netplay {
namespace {

/// Codes from here up, and 0, are not the game's.
constexpr std::uint8_t kFirstReservedCode = 200;

/// Far more than a match of eight raises, even with a new master at every turn. A service that sends more than this
/// is not to be followed into running out of memory.
constexpr std::size_t kMaxCachedEvents = 512;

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
    if (event.code == 0 || event.code >= kFirstReservedCode) {
        return;
    }
    if (m_count == kMaxCachedEvents) {
        return engine::Service<engine::Network>().WarnOnce(
            "cache full",
            fmt::format("Forgot event {} from player {}: the room has raised too many.", event.code, event.sender));
    }
    ++m_count;
    m_cachedEvents[event.code].push_back(event);
}

}  // namespace VorunGames::Netplay

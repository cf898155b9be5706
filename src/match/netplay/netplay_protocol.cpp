/*
 * Writes and reads the payloads of the match events and decides which events are let in. A spawn
 * event must pass four tests in turn: shape, sender, novelty and a known aircraft. A phase event
 * must come from the master and hold a single double.
 */
#include "match/netplay/netplay_protocol.h"

#include "engine/net/network.h"
#include "engine/net/view_id.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/outfitting/aircraft.h"

namespace VorunGames::Netplay {
namespace {

using engine::Network;
using engine::NetworkEvent;
using engine::Service;
using enum NetplayCustomEventTypes;

// Player 3 may announce only slot 3, with a shared view of their own. The master may also announce
// a room-owned view for slot 5, but only while no player 5 is in the room.
bool MayAnnounce(const NetworkEvent& event, const SpawnAnnouncement& aircraft) {
    if (engine::ViewId::Creator(aircraft.viewId) != event.sender || !engine::ViewId::IsShared(aircraft.viewId)) {
        return false;
    }
    if (engine::ViewId::IsRoomOwned(aircraft.viewId)) {
        return event.fromMaster && !Service<Network>().HasPlayer(aircraft.slot);
    }
    return aircraft.slot == event.sender;
}

/// One aircraft a player, and one for each slot that nobody plays: more would keep a deathmatch from its end.
bool IsNew(const SpawnAnnouncement& aircraft) {
    const bool roomOwned = engine::ViewId::IsRoomOwned(aircraft.viewId);
    // A slot can be announced twice in all: once by its player and once as room-owned, as when
    // that player has left. A view number is never accepted twice.
    return std::ranges::none_of(NetplayCustomEventsCache::All(spawn), [&](const NetworkEvent& earlier) {
        // Cached spawn events have passed FollowsProtocol, so the payload unpacks.
        const SpawnAnnouncement seen = SpawnAnnouncement::From(earlier).value();
        return seen.viewId == aircraft.viewId ||
               (seen.slot == aircraft.slot && engine::ViewId::IsRoomOwned(seen.viewId) == roomOwned);
    });
}

bool NamesAnAircraft(const SpawnAnnouncement& aircraft) {
    return static_cast<bool>(aircraft.Template());
}

}  // namespace

void RaisePhase(NetplayCustomEventTypes type) {
    auto& network = Service<Network>();
    network.Raise(static_cast<std::uint8_t>(type), {network.time()});
}

double PhaseTime(const NetworkEvent& event) {
    // Throws on a payload of another shape, so it is meant for phase events that passed the check.
    return std::get<double>(event.payload.at(0));
}

std::optional<SpawnAnnouncement> SpawnAnnouncement::From(const NetworkEvent& event) {
    // The order of the types must match both the struct's fields and the list in Raise.
    const auto values = engine::Unpack<int, int, std::string>(event.payload);
    return values ? std::optional(std::make_from_tuple<SpawnAnnouncement>(*values)) : std::nullopt;
}

void SpawnAnnouncement::Raise() const {
    Service<Network>().Raise(static_cast<std::uint8_t>(spawn), {slot, viewId, record});
}

engine::Ref<engine::Node> SpawnAnnouncement::Template() const {
    Outfitting::Aircraft aircraft;
    return aircraft.TryPopulate(record) ? aircraft.research->gameplay : engine::Ref<engine::Node>();
}

bool FollowsProtocol(const NetworkEvent& event) {
    if (Is(event, spawn)) {
        const std::optional<SpawnAnnouncement> aircraft = SpawnAnnouncement::From(event);
        // The order matters: the first operand guards the dereferences after it.
        return aircraft && MayAnnounce(event, *aircraft) && IsNew(*aircraft) && NamesAnAircraft(*aircraft);
    }
    if (Is(event, staffed) || Is(event, start) || Is(event, complete)) {
        return event.fromMaster && engine::Unpack<double>(event.payload);
    }
    return true;
}

}  // namespace VorunGames::Netplay

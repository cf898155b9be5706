#pragma once

#include "engine/net/network_listener.h"

/// The four events that take a room through a match.
namespace VorunGames::Netplay {

enum class NetplayCustomEventTypes {
    staffed = 1,  ///< The master has closed the room.
    spawn,        ///< See SpawnAnnouncement.
    start,        ///< The master starts the match.
    complete,     ///< The master finds it decided.
};

/// The names of player properties.
struct NetplayPropertyKeys {
    static constexpr std::string_view TEAM = "team";
};

/// The tag of the local player's aircraft.
inline constexpr const char* PLAYER = "Player";

inline bool Is(const engine::NetworkEvent& event, NetplayCustomEventTypes type) {
    return event.code == static_cast<int>(type);
}

/// Raises one of the master's three events, with the network time as its payload.
void RaisePhase(NetplayCustomEventTypes type);

/// When one of those was raised.
double PhaseTime(const engine::NetworkEvent& event);

/// The payload of a spawn event.
struct SpawnAnnouncement {
    int slot = 0;
    int viewId = 0;
    std::string record;

    /// Nothing for a payload of another shape.
    static std::optional<SpawnAnnouncement> From(const engine::NetworkEvent& event);

    void Raise() const;

    /// The template of the aircraft that the record names; empty when it names none.
    engine::Ref<engine::Node> Template() const;
};

/// Whether the event has the shape that its code calls for, and comes from somebody who may raise it.
bool FollowsProtocol(const engine::NetworkEvent& event);

/// The number of a spawn slot, which is also the actor number of the player who flies from it.
inline int SlotId(const engine::Node& slot) {
    return slot.siblingIndex() + 1;
}

}  // namespace VorunGames::Netplay

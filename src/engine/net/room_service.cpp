/*
 * Turns the messages of peers into changes of rooms and notices to their members. Receive sets the
 * time, charges the bytes to the sender and its address, and passes the decoded request to the
 * Handle for its type. A peer must say Hello first, which gives it a version, then Join, and only
 * then are its events, calls and streams relayed. Peers, households, rooms and the census count
 * one another, so Create, Enter, Leave and Disconnected must keep them in step.
 */
#include "engine/net/room_service.h"

#include <utility>

#include <fmt/core.h>

#include "engine/net/room_filter.h"
#include "engine/net/view_id.h"

namespace engine::net {
namespace {

// A master whose eight aircraft all hit their targets at once stays under half of this rate.
constexpr double kBytesPerSecond = 128 * 1024;
constexpr double kBurstBytes = 256 * 1024;
// Charged on top of each message, so that tiny ones cost too: 4096 empty messages at once fill the
// burst, and the next is a flood.
constexpr double kMessageOverheadBytes = 64;

constexpr std::size_t kCachedBytesPerPeer = 8 * 1024;

// The peers of one IP address share a rate: several players behind one router, but not one machine with a
// connection for each slot of the server.
constexpr double kHouseholdBytesPerSecond = 2 * kBytesPerSecond;
constexpr double kHouseholdBurstBytes = 2 * kBurstBytes;
constexpr int kRoomsPerHousehold = 2;

// What a room may have relayed, every copy counted, so that one room cannot take the service's thread from the others.
// A full room's streams come to some 75 kB/s (bench FullRooms), and its hits at their most to a few hundred more.
constexpr double kRoomRelayBytesPerSecond = 2.0 * 1024 * 1024;
constexpr double kRoomRelayBurstBytes = 2 * kRoomRelayBytesPerSecond;

// A member who has this much still to take is sent no more of what it can do without, and another member may not
// add to it what it cannot: the one who floods a room is turned away, not the one who is flooded.
constexpr std::size_t kBackloggedBytes = 96 * 1024;

}  // namespace

// A bucket that leaks at `rate` and never falls below zero. With 200 KiB in it, a rate of 128
// KiB/s and a burst of 256 KiB, 100 KiB more after one second leave 172 KiB, which fits. The new
// bytes stay counted even when the answer is true, unless the caller takes them off, as Relay
// does.
bool RoomService::Load::Adds(double more, double now, double rate, double burst) {
    bytes = std::max(0.0, bytes - (now - std::exchange(heardAt, now)) * rate) + more;
    return bytes > burst;
}

void RoomService::Connected(PeerId id, std::string host, std::string address) {
    Peer& peer = PeerOf(id);
    if (peer.host.empty() && !host.empty()) {
        ++m_households[host].peers;
        peer.host = std::move(host);
    }
    peer.name = std::move(address);
}

RoomService::Peer& RoomService::PeerOf(PeerId id) {
    const auto [found, isNew] = m_peers.try_emplace(id, Peer{.id = id});
    if (isNew) {
        found->second.name = fmt::format("peer {}", id);
    }
    return found->second;
}

void RoomService::Receive(PeerId id, ByteSpan message, double now) {
    m_now = now;
    Peer& peer = PeerOf(id);
    if (Floods(peer, message.size())) {
        m_warnings.Warn(fmt::format("{} floods", peer.host.empty() ? peer.name : peer.host),
                        fmt::format("disconnected {}, which floods the service", peer.name), m_now);
        // This erases the peer, so the warning has to read its name first, and nothing below may
        // touch `peer`. Drop does not call back into the service.
        Disconnected(id);
        m_transport.Drop(id);
        return;
    }
    const std::optional<Request> request = DecodeRequest(message);
    if (!request) {
        return Refuse(peer, "a malformed message");
    }
    // Equal sides mean a second Hello, or something else before the first. Past this check the
    // version is set for the handlers other than Hello's, which rely on it.
    if (std::holds_alternative<Hello>(*request) == peer.version.has_value()) {
        return Refuse(peer, "a message out of turn");
    }
    std::visit(
        [&](const auto& body) {
            if constexpr (requires { this->Handle(peer, body); }) {
                Handle(peer, body);
            } else if (peer.room != 0) {
                Handle(peer, m_rooms.at(peer.room), body);
            } else {
                Refuse(peer, "a message that needs a room");
            }
        },
        *request);
}

void RoomService::Disconnected(PeerId id) {
    // Out of the map but still alive here, as Leave reads its room and number. An unknown id ends
    // here, so a second call does nothing.
    const auto gone = m_peers.extract(id);
    if (!gone) {
        return;
    }
    const Peer& peer = gone.mapped();
    m_warnings.Forget(peer.name + " ");
    if (const auto household = m_households.find(peer.host); household != m_households.end()) {
        // A household lasts while it has peers or rooms. A room may outlive its maker's
        // connection, so whichever count reaches zero last, here or in Leave, removes the entry.
        if (--household->second.peers == 0 && household->second.rooms == 0) {
            m_households.erase(household);
        }
    }
    if (!peer.version) {
        return;
    }
    // Leave comes before the count of players drops, as it still looks up the census entry that
    // the next step may erase.
    if (peer.room != 0) {
        Leave(peer);
    }
    if (--m_censusByVersion.at(*peer.version).players == 0) {
        m_censusByVersion.erase(*peer.version);
    }
}

bool RoomService::Floods(Peer& peer, std::size_t bytes) {
    const double size = static_cast<double>(bytes) + kMessageOverheadBytes;
    const bool alone = peer.load.Adds(size, m_now, kBytesPerSecond, kBurstBytes);
    const auto household = m_households.find(peer.host);
    // A peer already over its own rate is not charged to the household as well, so its last
    // message does not use up what its neighbours share.
    return alone || (household != m_households.end() &&
                     household->second.load.Adds(size, m_now, kHouseholdBytesPerSecond, kHouseholdBurstBytes));
}

void RoomService::Handle(Peer& peer, const Hello& hello) {
    peer.version = hello.version;
    // Counted before the answer is made, so the numbers in Welcome include the newcomer and
    // StatusFor finds the entry.
    ++m_censusByVersion[hello.version].players;
    Tell(peer, Welcome{StatusFor(peer, hello.clientTime)});
}

void RoomService::Handle(Peer& peer, const Ping& ping) {
    Tell(peer, StatusFor(peer, ping.clientTime));
}

void RoomService::Handle(Peer& peer, const Join& join) {
    // A client may ask again while the answer that lets it in is still on its way.
    if (peer.room != 0) {
        return;
    }
    const std::optional<RoomFilter> filter = RoomFilter::Parse(join.filter);
    if (!filter) {
        return Tell(peer, JoinFailed{false, "The filter is not of the form: name = integer"});
    }
    for (const auto& [id, room] : m_rooms) {
        const bool hasPlace = room.open && room.members.size() < room.options.maxPlayers;
        const bool hasSize = join.roomSize == 0 || join.roomSize == room.options.maxPlayers;
        if (hasPlace && hasSize && room.version == peer.version && room.lobby == join.lobby &&
            filter->Accepts(room.options)) {
            return Enter(peer, id);
        }
    }
    if (join.create) {
        Create(peer, join.lobby, *join.create);
    } else {
        Tell(peer, JoinFailed{false, "No room fits"});
    }
}

void RoomService::Handle(Peer& peer, Room& room, const CloseRoom& /*close*/) {
    if (peer.actor != room.master) {
        return Refuse(peer, "a closing that only the master may ask for");
    }
    room.open = false;
    TellRoom(room, RoomClosed{});
}

void RoomService::Handle(Peer& peer, Room& room, const Raise& raise) {
    const Notice event = Stamped(raise, peer, room);
    Bytes message = Encode(event);
    // Newcomers are sent the whole cache, so a peer's part in it is bounded by encoded size: with
    // 8000 bytes cached, an event of 200 is refused, as 8200 is above 8192.
    if (peer.cachedBytes + message.size() > kCachedBytesPerPeer) {
        return Refuse(peer, "an event beyond its share of the room's cache");
    }
    // An event that Relay turned away is not cached, or newcomers would learn of something that
    // the members were never sent. Nobody is excepted, so the sender gets its own event back.
    if (Relay(peer, room, event)) {
        peer.cachedBytes += message.size();
        room.events.push_back({peer.actor, std::move(message)});
    }
}

void RoomService::Handle(Peer& peer, Room& room, const Call& call) {
    Relay(peer, room, Stamped(call, peer, room), peer.actor);
}

void RoomService::Handle(Peer& peer, Room& room, const Stream& stream) {
    const auto isOwn = [&](const ViewState& view) { return ViewId::Owner(view.viewId, room.master) == peer.actor; };
    if (!std::ranges::all_of(stream.views, isOwn)) {
        return Refuse(peer, "a stream for a view that it does not own");
    }
    Relay(peer, room, Stamped(stream, peer, room), peer.actor);
}

void RoomService::Create(Peer& peer, const std::string& lobby, const RoomOptions& options) {
    if (options.maxPlayers < 1 || options.maxPlayers > kMaxRoomSize) {
        return Tell(peer, JoinFailed{true, fmt::format("A room holds 1 to {} players", kMaxRoomSize)});
    }
    const auto household = m_households.find(peer.host);
    if (household != m_households.end()) {
        if (household->second.rooms >= kRoomsPerHousehold) {
            Refuse(peer, "a room beyond the rooms that its address may have");
            return Tell(peer, JoinFailed{true, "This address has as many rooms as it may"});
        }
        ++household->second.rooms;
    }
    // Ids start at 1, as 0 in a peer means no room. Enter gives the first member the number 1,
    // which makes it the master named here. The host is kept so that Leave can credit the maker's
    // address, whoever leaves last.
    m_rooms[++m_lastRoomId] = {
        .version = *peer.version, .lobby = lobby, .options = options, .master = 1, .host = peer.host};
    ++m_censusByVersion.at(*peer.version).rooms;
    Enter(peer, m_lastRoomId);
}

void RoomService::Enter(Peer& peer, int roomId) {
    Room& room = m_rooms.at(roomId);
    peer.room = roomId;
    peer.actor = 1;
    // The lowest free number: with 1 and 3 taken, the newcomer is 2.
    while (room.members.contains(peer.actor)) {
        ++peer.actor;
    }
    // Told before the newcomer is a member, so it does not hear of itself; it learns its number
    // from Joined instead.
    TellRoom(room, ActorJoined{peer.actor});
    room.members[peer.actor] = peer.id;

    Joined joined{.self = peer.actor, .master = room.master, .properties = room.options.properties};
    for (const auto& [actor, member] : room.members) {
        joined.actors.push_back(actor);
    }
    Tell(peer, joined);
    for (const CachedEvent& event : room.events) {
        m_transport.Send(peer.id, event.message, Delivery::Reliable);
    }
}

void RoomService::Leave(const Peer& peer) {
    Room& room = m_rooms.at(peer.room);
    room.members.erase(peer.actor);
    if (room.members.empty()) {
        --m_censusByVersion.at(room.version).rooms;
        if (const auto household = m_households.find(room.host); household != m_households.end()) {
            if (--household->second.rooms == 0 && household->second.peers == 0) {
                m_households.erase(household);
            }
        }
        m_rooms.erase(peer.room);
        return;
    }
    // The next to join gets this number, and must not inherit what was said under it.
    std::erase_if(room.events, [&](const CachedEvent& event) { return event.sender == peer.actor; });
    // The lowest number left takes over: when master 1 leaves 2 and 5 behind, 2 is next. This
    // precedes the notice, which carries the new master.
    if (room.master == peer.actor) {
        room.master = room.members.begin()->first;
    }
    TellRoom(room, ActorLeft{peer.actor, room.master});
}

template <class Message>
Relayed<Message> RoomService::Stamped(const Message& message, const Peer& sender, const Room& room) const {
    return {message, sender.actor, sender.actor == room.master, m_now};
}

Status RoomService::StatusFor(const Peer& peer, double clientTime) const {
    const Census& census = m_censusByVersion.at(*peer.version);
    return {clientTime, m_now, census.rooms, census.players};
}

void RoomService::Tell(const Peer& peer, const Notice& notice) {
    m_transport.Send(peer.id, Encode(notice), DeliveryOf(notice));
}

void RoomService::TellRoom(const Room& room, const Notice& notice, Actor except) {
    const Bytes message = Encode(notice);
    for (const auto& [actor, member] : room.members) {
        if (actor != except) {
            m_transport.Send(member, message, DeliveryOf(notice));
        }
    }
}

// Chooses the recipients before sending anything, so a refused message reaches no one rather than
// some. False means refused; true may still mean that backlogged members were passed over, if the
// message is unreliable.
bool RoomService::Relay(Peer& peer, Room& room, const Notice& notice, Actor except) {
    const Bytes message = Encode(notice);
    const bool reliable = DeliveryOf(notice) == Delivery::Reliable;
    std::vector<PeerId> recipients;
    for (const auto& [actor, member] : room.members) {
        if (actor == except) {
            continue;
        }
        if (m_transport.Queued(member) > kBackloggedBytes) {
            if (reliable) {
                Refuse(peer, "a message for a member who has not taken the last ones");
                return false;
            }
        } else {
            recipients.push_back(member);
        }
    }
    // Each copy counts: 1000 bytes for seven members cost the room 7000.
    const auto copies = static_cast<double>(message.size() * recipients.size());
    if (room.relayed.Adds(copies, m_now, kRoomRelayBytesPerSecond, kRoomRelayBurstBytes)) {
        // Nothing was sent, so the charge is taken back; otherwise refused messages would keep the
        // room over its limit.
        room.relayed.bytes -= copies;
        Refuse(peer, "a message beyond its room's share of the relay");
        return false;
    }
    for (const PeerId member : recipients) {
        m_transport.Send(member, message, DeliveryOf(notice));
    }
    return true;
}

// Only logs: the peer is neither told nor disconnected.
void RoomService::Refuse(const Peer& peer, std::string_view what) {
    m_warnings.Warn(fmt::format("{} {}", peer.name, what), fmt::format("dropped from {}: {}", peer.name, what), m_now);
}

}  // namespace engine::net

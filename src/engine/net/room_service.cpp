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
constexpr double kMessageOverheadBytes = 64;

constexpr std::size_t kCachedBytesPerPeer = 8 * 1024;
constexpr int kWarningsPerPeer = 3;

}  // namespace

void RoomService::Receive(PeerId id, ByteSpan message, double now) {
    m_now = now;
    Peer& peer = m_peers.try_emplace(id, Peer{.id = id}).first->second;
    if (Floods(peer, message.size())) {
        m_warn(fmt::format("disconnected peer {}, which floods the service", id));
        Disconnected(id);
        m_transport.Drop(id);
        return;
    }
    const std::optional<Request> request = DecodeRequest(message);
    if (!request) {
        return Refuse(peer, "a malformed message");
    }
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
    const auto gone = m_peers.extract(id);
    if (!gone || !gone.mapped().version) {
        return;
    }
    const Peer& peer = gone.mapped();
    if (peer.room != 0) {
        Leave(peer);
    }
    if (--m_censusByVersion.at(*peer.version).players == 0) {
        m_censusByVersion.erase(*peer.version);
    }
}

bool RoomService::Floods(Peer& peer, std::size_t bytes) const {
    const double drained = (m_now - std::exchange(peer.heardAt, m_now)) * kBytesPerSecond;
    peer.load = std::max(0.0, peer.load - drained) + static_cast<double>(bytes) + kMessageOverheadBytes;
    return peer.load > kBurstBytes;
}

void RoomService::Handle(Peer& peer, const Hello& hello) {
    peer.version = hello.version;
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
    if (peer.cachedBytes + message.size() > kCachedBytesPerPeer) {
        return Refuse(peer, "an event beyond its share of the room's cache");
    }
    peer.cachedBytes += message.size();
    room.events.push_back({peer.actor, std::move(message)});
    TellRoom(room, event);
}

void RoomService::Handle(Peer& peer, Room& room, const Call& call) {
    TellRoom(room, Stamped(call, peer, room), peer.actor);
}

void RoomService::Handle(Peer& peer, Room& room, const Stream& stream) {
    const auto isOwn = [&](const ViewState& view) { return ViewId::Owner(view.viewId, room.master) == peer.actor; };
    if (!std::ranges::all_of(stream.views, isOwn)) {
        return Refuse(peer, "a stream for a view that it does not own");
    }
    TellRoom(room, Stamped(stream, peer, room), peer.actor);
}

void RoomService::Create(Peer& peer, const std::string& lobby, const RoomOptions& options) {
    if (options.maxPlayers < 1 || options.maxPlayers > kMaxRoomSize) {
        return Tell(peer, JoinFailed{true, fmt::format("A room holds 1 to {} players", kMaxRoomSize)});
    }
    m_rooms[++m_lastRoomId] = {.version = *peer.version, .lobby = lobby, .options = options, .master = 1};
    ++m_censusByVersion.at(*peer.version).rooms;
    Enter(peer, m_lastRoomId);
}

void RoomService::Enter(Peer& peer, int roomId) {
    Room& room = m_rooms.at(roomId);
    peer.room = roomId;
    peer.actor = 1;
    while (room.members.contains(peer.actor)) {
        ++peer.actor;
    }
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
        m_rooms.erase(peer.room);
        return;
    }
    // The next to join gets this number, and must not inherit what was said under it.
    std::erase_if(room.events, [&](const CachedEvent& event) { return event.sender == peer.actor; });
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

void RoomService::Refuse(Peer& peer, std::string_view what) {
    if (peer.warnings < kWarningsPerPeer) {
        ++peer.warnings;
        m_warn(fmt::format("dropped from peer {}: {}", peer.id, what));
    }
}

}  // namespace engine::net

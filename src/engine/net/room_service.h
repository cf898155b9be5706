#pragma once

#include <functional>
#include <map>

#include "engine/net/protocol.h"
#include "engine/net/warning_tally.h"

namespace engine::net {

/// Tells the connections of one service apart.
using PeerId = int;

/// The rules of the room service: rooms, actors, cached events and relaying. It knows nothing of the game, and has no
/// socket, thread or clock of its own.
class RoomService {
public:
    /// How the service reaches its peers. Neither call may lead back into the service.
    class Transport {
    public:
        virtual ~Transport() = default;
        virtual void Send(PeerId peer, ByteSpan message, Delivery delivery) = 0;
        virtual void Drop(PeerId peer) = 0;

        /// Bytes on their way to the peer that it has not yet taken.
        virtual std::size_t Queued(PeerId /*peer*/) const { return 0; }
    };

    using Warn = std::function<void(const std::string&)>;

    RoomService(Transport& transport, Warn warn) : m_transport(transport), m_warnings(std::move(warn)) {}

    /// Tells where a peer is, before its first message: what one IP address may do is bounded, and the log names it.
    /// A peer that is never introduced is bounded only on its own.
    void Connected(PeerId peer, std::string host, std::string address);

    /// Safe on any bytes at any rate. `now` is in seconds, and becomes the network time of the rooms.
    void Receive(PeerId peer, ByteSpan message, double now);

    void Disconnected(PeerId peer);

private:
    /// Bytes that came faster than a rate allows.
    struct Load {
        double bytes = 0;
        double heardAt = 0;

        /// Whether `bytes` more leave it over `burst`.
        bool Adds(double bytes, double now, double rate, double burst);
    };

    /// What all the peers of one IP address share.
    struct Household {
        Load load;
        int peers = 0;
        int rooms = 0;
    };

    struct Peer {
        PeerId id = 0;
        std::string host;  ///< Empty for a peer that was not introduced.
        std::string name;  ///< For the log.
        std::optional<std::string> version;
        int room = 0;
        Actor actor = 0;
        Load load;
        std::size_t cachedBytes = 0;
    };

    struct CachedEvent {
        Actor sender = 0;
        Bytes message;
    };

    struct Room {
        std::string version;
        std::string lobby;
        RoomOptions options;
        bool open = true;
        Actor master = 0;
        std::map<Actor, PeerId> members;
        std::vector<CachedEvent> events;
        std::string host;  ///< Of the peer that made it.
        Load relayed;      ///< Bytes sent on to members, each copy counted.
    };

    struct Census {
        int rooms = 0;
        int players = 0;
    };

    Peer& PeerOf(PeerId id);
    bool Floods(Peer& peer, std::size_t bytes);
    std::optional<std::string_view> Overload(Peer& peer, Room& room, const Bytes& message);

    void Handle(Peer& peer, const Hello& hello);
    void Handle(Peer& peer, const Ping& ping);
    void Handle(Peer& peer, const Join& join);
    void Handle(Peer& peer, Room& room, const CloseRoom& close);
    void Handle(Peer& peer, Room& room, const Raise& raise);
    void Handle(Peer& peer, Room& room, const Call& call);
    void Handle(Peer& peer, Room& room, const Stream& stream);

    void Create(Peer& peer, const std::string& lobby, const RoomOptions& options);
    void Enter(Peer& peer, int roomId);
    void Leave(const Peer& peer);

    template <class Message>
    Relayed<Message> Stamped(const Message& message, const Peer& sender, const Room& room) const;
    Status StatusFor(const Peer& peer, double clientTime) const;
    void Tell(const Peer& peer, const Notice& notice);
    void TellRoom(const Room& room, const Notice& notice, Actor except = 0);
    bool Relay(Peer& peer, Room& room, const Notice& notice, Actor except = 0);
    void Refuse(const Peer& peer, std::string_view what);

    Transport& m_transport;
    WarningTally m_warnings;
    double m_now = 0;
    int m_lastRoomId = 0;
    std::map<PeerId, Peer> m_peers;
    std::map<std::string, Household> m_households;  ///< By IP address.
    std::map<int, Room> m_rooms;                    ///< Oldest first.
    std::map<std::string, Census> m_censusByVersion;
};

}  // namespace engine::net

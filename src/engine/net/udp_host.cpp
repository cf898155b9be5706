/*
 * Carries messages over ENet and decides when a connection is over. Service drives it: it waits
 * for the network, passes events to the handler through Dispatch and at intervals runs Sweep,
 * which sends heartbeats and ends connections that are silent, overfull or stuck in their
 * handshake. Each ENet peer has a Connection record under the same index, which is also its
 * PeerId. Send and Connect only queue, so Service must be called regularly for their traffic to
 * leave.
 */
#include "engine/net/udp_host.h"

#include <utility>

#include <enet/enet.h>
#include <fmt/core.h>

namespace engine::net {
namespace {

// A channel each, so that a stream never waits behind a lost event.
constexpr std::size_t kChannels = 2;

// ENet's own timeout rests on a few retries at growing intervals, which a lossy link exhausts by chance. Silence across
// a dozen heartbeats is both the quicker sign and the surer one.
constexpr double kHeartbeatSeconds = 0.2;
constexpr double kSilenceSeconds = 2.5;
constexpr double kSweepSeconds = 0.05;

constexpr std::size_t kMaxBufferedBytes = 256 * 1024;
constexpr std::size_t kMaxHeldMessages = 2048;
constexpr int kSocketBufferBytes = 4 << 20;
// Bounds one call of Service, so that a steady flow of events cannot keep Sweep, or the caller's
// loop, from its turn.
constexpr int kEventsPerService = 1024;
constexpr std::size_t kDatagramHeaderBytes = 28;

// ENet holds a connection that was asked for and never finished for as long as it would hold a lost one, 31.5 s as
// measured: a few datagrams a second would keep every newcomer out. A handshake takes three trips, also on a lossy
// link.
constexpr double kHandshakeSeconds = 2;

std::string AddressText(const ENetAddress& address, bool withPort = true) {
    std::array<char, 64> host{};
    enet_address_get_host_ip(&address, host.data(), host.size());
    return withPort ? fmt::format("{}:{}", host.data(), address.port) : std::string(host.data());
}

std::optional<ENetAddress> Resolve(const Address& address) {
    ENetAddress resolved{.port = address.port};
    return enet_address_set_host(&resolved, address.host.c_str()) == 0 ? std::optional(resolved) : std::nullopt;
}

/// Messages that came ahead of one that is missing.
std::size_t HeldMessages(const ENetPeer& peer) {
    std::size_t count = 0;
    for (ENetChannel& channel : std::span(peer.channels, peer.channelCount)) {
        count += enet_list_size(&channel.incomingReliableCommands);
        count += enet_list_size(&channel.incomingUnreliableCommands);
    }
    return count;
}

}  // namespace

// Owns the ENet host and one Connection for each of its peer slots. A PeerId is the number of a
// slot, so it is used again for a later peer once the first is gone.
class UdpHost::Socket {
public:
    static std::unique_ptr<UdpHost> Make(const ENetAddress* address, std::size_t maxPeers,
                                         std::size_t peersPerAddress) {
        // Run once for the process, however many hosts are made; if it fails, every later Make
        // returns null too.
        static const bool initialized = enet_initialize() == 0;
        ENetHost* host = initialized ? enet_host_create(address, maxPeers, kChannels, 0, 0) : nullptr;
        if (host == nullptr) {
            return nullptr;
        }
        host->duplicatePeers = peersPerAddress;
        return std::unique_ptr<UdpHost>(new UdpHost(std::make_unique<Socket>(*host)));
    }

    // The vector is sized once and must never grow: packets under way point to their Connection.
    explicit Socket(ENetHost& host) : m_host(host), m_connections(host.peerCount) {
        host.maximumPacketSize = kMaxNoticeBytes;
        host.maximumWaitingData = kMaxBufferedBytes;
        enet_socket_set_option(host.socket, ENET_SOCKOPT_RCVBUF, kSocketBufferBytes);
    }

    // Flushing first gives messages still queued a chance to leave. Freeing the remaining packets
    // runs callbacks that write to m_connections, so the host has to go here, while the members
    // still live.
    ~Socket() {
        enet_host_flush(&m_host);
        for (ENetPeer& peer : peers()) {
            enet_peer_disconnect_now(&peer, 0);
        }
        enet_host_destroy(&m_host);
    }

    const ENetHost& host() const { return m_host; }
    const ENetPeer& peer(PeerId id) const { return m_host.peers[id]; }
    std::size_t Queued(PeerId id) const { return m_connections.at(id).unsentBytes; }

    std::optional<PeerId> Connect(const ENetAddress& address) {
        const ENetPeer* peer = enet_host_connect(&m_host, &address, kChannels, kProtocolVersion);
        if (peer == nullptr) {
            return std::nullopt;
        }
        // Dispatch accepts an outgoing connection without comparing versions, and
        // EndStalledHandshake leaves it to ENet's own timeout.
        m_connections[peer->incomingPeerID].outgoing = true;
        return peer->incomingPeerID;
    }

    void Send(PeerId id, ByteSpan message, Delivery delivery) {
        Connection& connection = m_connections.at(id);
        // Before the handshake ends, and while too much is unsent, messages are left out without a
        // word to the caller.
        if (!connection.established || connection.unsentBytes > kMaxBufferedBytes) {
            return;
        }
        const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(message.data(), message.size(), flags);
        // Added before the packet is handed over, as its callback takes the same bytes off
        // whenever ENet frees it: once sent or, if reliable, acknowledged, and also when the send
        // below fails. A failed message of 100 bytes thus leaves the count as it was.
        connection.unsentBytes += message.size();
        connection.sentAt = m_now;
        packet->userData = &connection;
        packet->freeCallback = [](ENetPacket* done) {
            static_cast<Connection*>(done->userData)->unsentBytes -= done->dataLength;
        };
        if (enet_peer_send(&peers()[id], static_cast<enet_uint8>(delivery), packet) != 0) {
            enet_packet_destroy(packet);
        }
        // From here on messages are left out, so the connection cannot go on.
        connection.overflowed = connection.unsentBytes > kMaxBufferedBytes;
    }

    void Drop(PeerId id) {
        // The order matters: ENet frees the peer's queued packets here, and their callbacks lower
        // unsentBytes. On a record already cleared, that would wrap below zero to a huge count.
        enet_peer_disconnect_now(&peers()[id], 0);
        m_connections.at(id) = {};
    }

    void Service(Handler& handler, std::chrono::milliseconds patience) {
        ENetEvent event;
        // Only this call waits; the loop below takes what has already arrived. A negative result,
        // an error, ends the loop just as no event does.
        int found = enet_host_service(&m_host, &event, static_cast<enet_uint32>(patience.count()));
        const double previous = std::exchange(m_now, WallSeconds());
        for (int handled = 1; found > 0; ++handled) {
            Dispatch(event, handler);
            found = handled < kEventsPerService ? enet_host_check_events(&m_host, &event) : 0;
        }
        // Time in which this thread did not run is no proof that a peer was silent.
        m_listenedSeconds += std::min(m_now - previous, kHeartbeatSeconds);
        if (m_now >= m_sweepAt) {
            m_sweepAt = m_now + kSweepSeconds;
            Sweep(handler);
        }
    }

private:
    struct Connection {
        bool outgoing = false;
        bool established = false;
        bool overflowed = false;
        double pendingSince = 0;  ///< When a handshake that the peer began was first seen unfinished.
        double heardAt = 0;       ///< In listened seconds.
        double sentAt = 0;
        std::size_t unsentBytes = 0;
    };

    std::span<ENetPeer> peers() { return {m_host.peers, m_host.peerCount}; }

    void Dispatch(const ENetEvent& event, Handler& handler) {
        const PeerId id = event.peer->incomingPeerID;
        Connection& connection = m_connections[id];
        connection.heardAt = m_listenedSeconds;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Owned here, so the bytes stay valid even if the handler drops the peer while it
            // reads them.
            const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
            // An empty message is a heartbeat: it has renewed heardAt above, and the handler need
            // not know.
            if (packet->dataLength > 0) {
                handler.OnMessage(id, {packet->data, packet->dataLength});
            }
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            // The record is cleared before the handler hears of it, so what the handler sends to
            // this peer goes nowhere.
            Drop(id);
            handler.OnDisconnected(id);
        } else if (connection.outgoing || event.data == kProtocolVersion) {
            connection.established = true;
            // Otherwise ENet thins out the streams and the heartbeats whenever the round trip wavers.
            enet_peer_throttle_configure(event.peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, 0, 0);
            handler.OnConnected(id);
        } else {
            // The connection was never established, so the handler gets OnRefused alone, with no
            // OnConnected or OnDisconnected.
            const std::string address = AddressText(event.peer->address);
            Drop(id);
            handler.OnRefused(address, "it speaks another version of the protocol");
        }
    }

    void Sweep(Handler& handler) {
        for (ENetPeer& peer : peers()) {
            const PeerId id = peer.incomingPeerID;
            Connection& connection = m_connections[id];
            if (!connection.established) {
                EndStalledHandshake(peer, connection, handler);
                continue;
            }
            const char* why = nullptr;
            if (m_listenedSeconds - connection.heardAt > kSilenceSeconds) {
                why = "it fell silent";
            } else if (connection.overflowed) {
                why = "it did not take what was sent to it";
            } else if (HeldMessages(peer) > kMaxHeldMessages) {
                why = "it left a gap that it did not fill";
            }
            if (why != nullptr) {
                const std::string address = AddressText(peer.address);
                Drop(id);
                handler.OnDisconnected(id);
                handler.OnRefused(address, why);
            } else if (m_now - connection.sentAt >= kHeartbeatSeconds) {
                // Other messages show life just as well, so a heartbeat goes out only after 0.2 s
                // without one.
                Send(id, {}, Delivery::Unreliable);
            }
        }
    }

    /// Frees the place of a connection that somebody asked for and did not finish.
    void EndStalledHandshake(ENetPeer& peer, Connection& connection, Handler& handler) {
        // Zero means that no handshake is being timed. Setting it for a free slot lets the next
        // peer there start with its full two seconds.
        if (peer.state == ENET_PEER_STATE_DISCONNECTED || connection.outgoing) {
            connection.pendingSince = 0;
        } else if (connection.pendingSince == 0) {
            connection.pendingSince = m_now;
        } else if (m_now - connection.pendingSince > kHandshakeSeconds) {
            handler.OnRefused(AddressText(peer.address), "it did not finish its handshake");
            enet_peer_reset(&peer);
            connection = {};
        }
    }

    ENetHost& m_host;
    std::vector<Connection> m_connections;
    double m_now = WallSeconds();
    // Each call of Service adds at most 0.2, so a pause of 10 s brings the peers only 0.2 s closer
    // to the limit, and at least 13 calls must pass before one counts as silent.
    double m_listenedSeconds = 0;
    double m_sweepAt = 0;
};

// From a clock that never goes back, whatever happens to the date; only the difference between two
// readings means something.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<UdpHost> UdpHost::Listen(const Address& address, std::size_t maxPeers, std::size_t peersPerAddress) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    return resolved ? Socket::Make(&*resolved, maxPeers, peersPerAddress) : nullptr;
}

std::unique_ptr<UdpHost> UdpHost::Open(std::size_t maxPeers, const std::string& localHost) {
    if (localHost.empty()) {
        return Socket::Make(nullptr, maxPeers, kMaxPeersPerAddress);
    }
    const std::optional<ENetAddress> resolved = Resolve({localHost, 0});
    return resolved ? Socket::Make(&*resolved, maxPeers, kMaxPeersPerAddress) : nullptr;
}

UdpHost::UdpHost(std::unique_ptr<Socket> socket) : m_socket(std::move(socket)) {}

UdpHost::~UdpHost() = default;

std::optional<PeerId> UdpHost::Connect(const Address& address) {
    const std::optional<ENetAddress> resolved = Resolve(address);
    return resolved ? m_socket->Connect(*resolved) : std::nullopt;
}

void UdpHost::Send(PeerId peer, ByteSpan message, Delivery delivery) {
    m_socket->Send(peer, message, delivery);
}

void UdpHost::Drop(PeerId peer) {
    m_socket->Drop(peer);
}

void UdpHost::Service(Handler& handler, std::chrono::milliseconds patience) {
    m_socket->Service(handler, patience);
}

std::uint16_t UdpHost::port() const {
    return m_socket->host().address.port;
}

std::string UdpHost::AddressOf(PeerId peer) const {
    return AddressText(m_socket->peer(peer).address, true);
}

std::string UdpHost::HostOf(PeerId peer) const {
    return AddressText(m_socket->peer(peer).address, false);
}

std::size_t UdpHost::Queued(PeerId peer) const {
    return m_socket->Queued(peer);
}

// ENet counts what the datagrams carry, so their headers are added: 10 datagrams of 100 bytes make
// 1280.
std::size_t UdpHost::receivedBytes() const {
    return m_socket->host().totalReceivedData + m_socket->host().totalReceivedPackets * kDatagramHeaderBytes;
}

}  // namespace engine::net

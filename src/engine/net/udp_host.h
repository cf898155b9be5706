#pragma once

#include <chrono>
#include <memory>

#include "engine/net/address.h"
#include "engine/net/room_service.h"

namespace engine::net {

/// Seconds on a clock that never jumps.
double WallSeconds();

/// A UDP socket with its connections, for use by one thread at a time. It keeps them alive with heartbeats, and drops
/// a peer that falls silent or ties up too much memory.
class UdpHost final : public RoomService::Transport {
public:
    /// ENet's own bound, which counts every peer that is not yet gone, half-open ones too.
    static constexpr std::size_t kMaxPeersPerAddress = 4095;

    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void OnConnected(PeerId /*peer*/) {}
        virtual void OnMessage(PeerId peer, ByteSpan message) = 0;

        /// Not called for a peer that was dropped with Drop.
        virtual void OnDisconnected(PeerId peer) = 0;

        /// A connection that the host ended or turned away on its own, before or after OnDisconnected.
        virtual void OnRefused(const std::string& /*address*/, std::string_view /*why*/) {}
    };

    /// Null when the address is taken, or is not one of this machine. At most `peersPerAddress` connections, made
    /// or under way, come from one IP address.
    static std::unique_ptr<UdpHost> Listen(const Address& address, std::size_t maxPeers,
                                           std::size_t peersPerAddress = kMaxPeersPerAddress);

    /// A host that only makes connections, from `localHost` when it is given. Null when there is no socket to be had.
    static std::unique_ptr<UdpHost> Open(std::size_t maxPeers, const std::string& localHost = {});

    /// Tells the peers that it is going.
    ~UdpHost() override;

    /// Begins to connect, after looking the name up. Nothing when it is unknown.
    std::optional<PeerId> Connect(const Address& address);

    void Send(PeerId peer, ByteSpan message, Delivery delivery) override;
    void Drop(PeerId peer) override;

    /// Sends what is queued and hands over what has come, waiting at most `patience` for the first of it.
    void Service(Handler& handler, std::chrono::milliseconds patience);

    std::uint16_t port() const;

    /// Of a connected peer: "host:port", or just the host.
    std::string AddressOf(PeerId peer) const;
    std::string HostOf(PeerId peer) const;

    /// Bytes on their way to a peer that it has not yet acknowledged.
    std::size_t Queued(PeerId peer) const override;

    /// All that has arrived, with its UDP and IP headers.
    std::size_t receivedBytes() const;

private:
    class Socket;

    explicit UdpHost(std::unique_ptr<Socket> socket);

    std::unique_ptr<Socket> m_socket;
};

}  // namespace engine::net

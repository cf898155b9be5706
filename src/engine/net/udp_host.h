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
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void OnConnected(PeerId /*peer*/) {}
        virtual void OnMessage(PeerId peer, ByteSpan message) = 0;

        /// Not called for a peer that was dropped with Drop.
        virtual void OnDisconnected(PeerId peer) = 0;
    };

    /// Null when the address is taken, or is not one of this machine.
    static std::unique_ptr<UdpHost> Listen(const Address& address, std::size_t maxPeers);

    /// A host that only makes connections. Null when there is no socket to be had.
    static std::unique_ptr<UdpHost> Open(std::size_t maxPeers);

    /// Tells the peers that it is going.
    ~UdpHost() override;

    /// Begins to connect, after looking the name up. Nothing when it is unknown.
    std::optional<PeerId> Connect(const Address& address);

    void Send(PeerId peer, ByteSpan message, Delivery delivery) override;
    void Drop(PeerId peer) override;

    /// Sends what is queued and hands over what has come, waiting at most `patience` for the first of it.
    void Service(Handler& handler, std::chrono::milliseconds patience);

    std::uint16_t port() const;

    /// All that has arrived, with its UDP and IP headers.
    std::size_t receivedBytes() const;

private:
    class Socket;

    explicit UdpHost(std::unique_ptr<Socket> socket);

    std::unique_ptr<Socket> m_socket;
};

}  // namespace engine::net

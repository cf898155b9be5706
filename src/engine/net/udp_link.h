#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/net/link.h"
#include "engine/net/udp_host.h"

namespace engine::net {

/// A link over the network, on the wall clock. A thread of its own tends the socket, so that a game which stalls on a
/// long load is not taken for a dead one.
class UdpLink final : public Link, private UdpHost::Handler {
public:
    /// From `localHost` when it is given: a machine with several addresses may choose.
    explicit UdpLink(Address service, std::string localHost = {});

    void Send(Bytes message, Delivery delivery) override;
    std::optional<Arrival> Receive() override;
    bool closed() const override { return m_closed; }
    void Close() override;
    double Now() const override { return WallSeconds(); }

private:
    struct Departure {
        Bytes message;
        Delivery delivery;
    };

    void Run(const Address& service, const std::string& localHost, const std::stop_token& stop);
    void SendQueued(UdpHost& host, PeerId peer);
    void OnConnected(PeerId peer) override;
    void OnMessage(PeerId peer, ByteSpan message) override;
    void OnDisconnected(PeerId peer) override;

    std::mutex m_queues;
    std::vector<Departure> m_outbox;
    std::deque<Arrival> m_inbox;
    std::atomic<bool> m_closed = false;
    bool m_established = false;  ///< The thread's own.
    std::jthread m_thread;
};

}  // namespace engine::net

#pragma once

#include <thread>

#include "engine/net/udp_host.h"

namespace engine::net {

/// The room service on a UDP port. It runs on a thread of its own until it is destroyed, so inside the game it keeps
/// answering while a frame stalls. Its warnings go to the standard error stream, as the log is the main thread's.
///
/// What one IP address may take is bounded: its connections, made or under way, how long a handshake may hold a
/// place, the bytes that its peers send, and the rooms that it has. Many addresses at once are a firewall's matter.
class RoomServer final : private UdpHost::Handler {
public:
    /// Null when the address is taken, or is not one of this machine.
    static std::unique_ptr<RoomServer> Start(const Address& address);

    RoomServer(std::unique_ptr<UdpHost> host, Address address);

    /// With the port that it got, when it was asked for any.
    const Address& address() const { return m_address; }

private:
    void Run(const std::stop_token& stop);
    void OnConnected(PeerId peer) override;
    void OnMessage(PeerId peer, ByteSpan message) override;
    void OnDisconnected(PeerId peer) override;
    void OnRefused(const std::string& address, std::string_view why) override;

    std::unique_ptr<UdpHost> m_host;
    Address m_address;
    WarningTally m_refusals;
    RoomService m_service;
    double m_startTime = WallSeconds();
    std::jthread m_thread;
};

}  // namespace engine::net

#include "engine/net/room_server.h"

#include <cstdio>

#include <fmt/core.h>

namespace engine::net {
namespace {

constexpr std::size_t kMaxPeers = 1024;

/// Players behind one router; the service is no stronger against one machine than this many connections are.
constexpr std::size_t kPeersPerAddress = 8;
constexpr std::chrono::milliseconds kPatience{20};

void PrintWarning(const std::string& text) {
    std::fputs(fmt::format("room service: {}\n", text).c_str(), stderr);
}

}  // namespace

std::unique_ptr<RoomServer> RoomServer::Start(const Address& address) {
    std::unique_ptr<UdpHost> host = UdpHost::Listen(address, kMaxPeers, kPeersPerAddress);
    if (!host) {
        return nullptr;
    }
    Address bound{address.host, host->port()};
    return std::make_unique<RoomServer>(std::move(host), std::move(bound));
}

RoomServer::RoomServer(std::unique_ptr<UdpHost> host, Address address)
    : m_host(std::move(host)),
      m_address(std::move(address)),
      m_refusals(PrintWarning),
      m_service(*m_host, PrintWarning),
      m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void RoomServer::Run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        m_host->Service(*this, kPatience);
    }
}

void RoomServer::OnConnected(PeerId peer) {
    m_service.Connected(peer, m_host->HostOf(peer), m_host->AddressOf(peer));
}

void RoomServer::OnMessage(PeerId peer, ByteSpan message) {
    m_service.Receive(peer, message, WallSeconds() - m_startTime);
}

void RoomServer::OnDisconnected(PeerId peer) {
    m_service.Disconnected(peer);
}

void RoomServer::OnRefused(const std::string& address, std::string_view why) {
    // The ports of one machine are one kind, or a stream of half-open connections would be a stream of lines.
    const std::string host = address.substr(0, address.rfind(':'));
    m_refusals.Warn(fmt::format("{} {}", host, why), fmt::format("dropped {}: {}", address, why),
                    WallSeconds() - m_startTime);
}

}  // namespace engine::net

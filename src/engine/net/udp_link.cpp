/*
 * Carries messages between a game's thread and a socket that another thread tends. Send and
 * Receive touch just the two queues, under m_queues, while Run opens the host, connects, and then
 * alternates between emptying the outbox and serving the host, whose callbacks fill the inbox on
 * that same thread. Once m_closed is true it stays so.
 */
#include "engine/net/udp_link.h"

namespace engine::net {
namespace {

/// The longest that a message waits in the outbox.
constexpr std::chrono::milliseconds kPatience{4};

/// Minutes of a full room's traffic: a game that has left so much unread is not coming back to its match.
constexpr std::size_t kMaxUnread = 1U << 15U;

}  // namespace

UdpLink::UdpLink(Address service, std::string localHost)
    : m_thread([this, service = std::move(service), localHost = std::move(localHost)](const std::stop_token& stop) {
          // m_thread is declared last, so the queues and flags exist before Run starts and outlive
          // it.
          Run(service, localHost, stop);
      }) {}

void UdpLink::Send(Bytes message, Delivery delivery) {
    const std::scoped_lock lock(m_queues);
    if (!m_closed) {
        m_outbox.push_back({std::move(message), delivery});
    }
}

std::optional<Link::Arrival> UdpLink::Receive() {
    const std::scoped_lock lock(m_queues);
    if (m_inbox.empty()) {
        return std::nullopt;
    }
    Arrival arrival = std::move(m_inbox.front());
    m_inbox.pop_front();
    return arrival;
}

void UdpLink::Close() {
    // Assigning an empty jthread requests a stop and joins the old one, so this waits until Run
    // has returned.
    m_thread = {};
}

void UdpLink::Run(const Address& service, const std::string& localHost, const std::stop_token& stop) {
    const std::unique_ptr<UdpHost> host = UdpHost::Open(1, localHost);
    if (const std::optional<PeerId> peer = host ? host->Connect(service) : std::nullopt) {
        while (!m_closed && !stop.stop_requested()) {
            SendQueued(*host, *peer);
            host->Service(*this, kPatience);
        }
        SendQueued(*host, *peer);
    }
    m_closed = true;
}

void UdpLink::SendQueued(UdpHost& host, PeerId peer) {
    // Until the connection stands, messages stay in the outbox in their order.
    if (!m_established) {
        return;
    }
    const std::scoped_lock lock(m_queues);
    for (const Departure& departure : m_outbox) {
        host.Send(peer, departure.message, departure.delivery);
    }
    m_outbox.clear();
}

void UdpLink::OnConnected(PeerId /*peer*/) {
    m_established = true;
}

void UdpLink::OnMessage(PeerId /*peer*/, ByteSpan message) {
    const std::scoped_lock lock(m_queues);
    m_inbox.push_back({{message.begin(), message.end()}, Now()});
    // The 32769th unread message ends the link; what is in the inbox can still be received.
    if (m_inbox.size() > kMaxUnread) {
        m_closed = true;
    }
}

void UdpLink::OnDisconnected(PeerId /*peer*/) {
    m_closed = true;
}

}  // namespace engine::net

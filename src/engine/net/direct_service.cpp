/*
 * Joins links to a room service by plain calls. What a link sends reaches the service within the
 * same call, while the service's messages wait in the peer's inbox, stamped with the clock, until
 * the link takes them. A link is open just as long as its peer has an inbox.
 */
#include "engine/net/direct_service.h"

#include <utility>

namespace engine::net {

class DirectService::DirectLink final : public Link {
public:
    DirectLink(DirectService& owner, PeerId peer) : m_owner(owner), m_peer(peer) {}
    ~DirectLink() override { Close(); }

    void Send(Bytes message, Delivery /*delivery*/) override {
        if (!closed()) {
            m_owner.m_service.Receive(m_peer, message, Now());
        }
    }

    std::optional<Arrival> Receive() override {
        const auto inbox = m_owner.m_inboxes.find(m_peer);
        if (inbox == m_owner.m_inboxes.end() || inbox->second.empty()) {
            return std::nullopt;
        }
        Arrival arrival = std::move(inbox->second.front());
        inbox->second.pop_front();
        return arrival;
    }

    bool closed() const override { return !m_owner.m_inboxes.contains(m_peer); }

    void Close() override {
        // The inbox goes first, so whatever the service sends this peer on hearing of the
        // disconnection is dropped.
        m_owner.Drop(m_peer);
        m_owner.m_service.Disconnected(m_peer);
    }

    double Now() const override { return m_owner.m_clock(); }

private:
    DirectService& m_owner;
    PeerId m_peer;
};

DirectService::DirectService(std::function<double()> clock, RoomService::Warn warn)
    : m_clock(std::move(clock)), m_service(*this, std::move(warn)) {}

std::unique_ptr<Link> DirectService::Connect() {
    // Peers are numbered upwards from 1, so a closed link does not pick up a later one's inbox.
    m_inboxes.try_emplace(++m_lastPeer);
    return std::make_unique<DirectLink>(*this, m_lastPeer);
}

void DirectService::DropAll() {
    // Emptying the map first makes every link read as closed, and lets the service call Drop
    // without disturbing this loop.
    for (const auto& [peer, inbox] : std::exchange(m_inboxes, {})) {
        m_service.Disconnected(peer);
    }
}

void DirectService::Send(PeerId peer, ByteSpan message, Delivery /*delivery*/) {
    if (const auto inbox = m_inboxes.find(peer); inbox != m_inboxes.end()) {
        inbox->second.push_back({{message.begin(), message.end()}, m_clock()});
    }
}

void DirectService::Drop(PeerId peer) {
    m_inboxes.erase(peer);
}

}  // namespace engine::net

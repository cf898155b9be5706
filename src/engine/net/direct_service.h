#pragma once

#include <deque>
#include <memory>

#include "engine/net/link.h"
#include "engine/net/room_service.h"

namespace engine::net {

/// The room service without sockets or threads, on a clock of the caller's choice: the same bytes pass through the
/// same rules, but a run is repeatable and goes as fast as that clock does. It must outlive its links.
class DirectService final : private RoomService::Transport {
public:
    DirectService(std::function<double()> clock, RoomService::Warn warn);

    std::unique_ptr<Link> Connect();

    /// Ends every link, as the loss of a server would.
    void DropAll();

private:
    class DirectLink;

    void Send(PeerId peer, ByteSpan message, Delivery delivery) override;
    void Drop(PeerId peer) override;

    std::function<double()> m_clock;
    RoomService m_service;
    PeerId m_lastPeer = 0;
    std::map<PeerId, std::deque<Link::Arrival>> m_inboxes;  ///< Of the open links.
};

}  // namespace engine::net

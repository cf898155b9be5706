#pragma once

#include "engine/net/room_client.h"

namespace support {

/// The request that the game itself sends when it takes a room or makes one.
inline engine::net::Join JoinOrCreate(std::uint8_t size = 8) {
    return {"lobby", "C0 = 0", size, engine::net::RoomOptions{size, {{"C0", 0}}, {"C0"}}};
}

/// A plain client that keeps all that it hears: the other player in a test.
class RoomMember : public engine::net::RoomClient {
public:
    using RoomClient::RoomClient;

    RoomMember& Pump() {
        while (std::optional<engine::net::Notice> notice = Poll()) {
            m_heard.push_back(std::move(*notice));
        }
        return *this;
    }

    /// Every notice of one kind so far.
    template <class Kind>
    std::vector<Kind> Heard() {
        Pump();
        std::vector<Kind> found;
        for (const engine::net::Notice& notice : m_heard) {
            if (const auto* body = std::get_if<Kind>(&notice)) {
                found.push_back(*body);
            }
        }
        return found;
    }

    auto Events() { return Heard<engine::net::Relayed<engine::net::Raise>>(); }
    auto Calls() { return Heard<engine::net::Relayed<engine::net::Call>>(); }
    auto Streams() { return Heard<engine::net::Relayed<engine::net::Stream>>(); }

    /// 0 outside a room.
    int actor() { return Pump().room() ? room()->self : 0; }

private:
    std::vector<engine::net::Notice> m_heard;
};

}  // namespace support

#pragma once

#include "engine/net/protocol.h"

namespace engine::net {

/// What a client asks of a room's properties. The text is parsed, never run.
class RoomFilter {
public:
    /// Takes `name = integer`, or the empty text for any room, and nothing else.
    static std::optional<RoomFilter> Parse(std::string_view text);

    bool Accepts(const RoomOptions& room) const;

private:
    RoomProperty m_wanted;
};

}  // namespace engine::net

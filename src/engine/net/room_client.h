#pragma once

#include <limits>
#include <memory>
#include <set>

#include "engine/net/link.h"
#include "engine/net/warning_tally.h"

namespace engine::net {

/// One connection to a room service as its client sees it: the handshake, the shared time and the room. It changes
/// only in Poll and Close, so it always agrees with the notices taken so far.
class RoomClient {
public:
    enum class State { Connecting, Connected, Closed };

    struct Room {
        Actor self = 0;
        Actor master = 0;
        std::set<Actor> actors;
        std::vector<RoomProperty> properties;
        bool open = true;
    };

    RoomClient(std::unique_ptr<Link> link, std::string version);

    /// The next notice, already taken into account. Call it until there is none, several times a second.
    std::optional<Notice> Poll();

    void Send(const Request& request);
    void Close();

    State state() const { return m_state; }
    const std::optional<Room>& room() const { return m_room; }
    const Status& status() const { return m_status; }

    /// The best of late, in seconds.
    double roundTrip() const { return m_bestRoundTrip; }

    /// The service's time in seconds. It runs on after the connection has ended.
    double time() const { return m_link->Now() + m_timeOffset; }

private:
    /// Each is false for a notice that makes no sense now.
    bool Take(const Notice& notice, double arrivedAt);
    bool Take(const Joined& joined);
    bool TakeInRoom(const Notice& notice, Room& room);

    void Synchronize(const Status& status, double arrivedAt);

    std::unique_ptr<Link> m_link;
    State m_state = State::Connecting;
    std::optional<Room> m_room;
    Status m_status;
    double m_giveUpAt;
    double m_pingAt = 0;
    double m_timeOffset = 0;
    double m_bestRoundTrip = std::numeric_limits<double>::infinity();
    WarningTally m_warnings;
};

}  // namespace engine::net

/*
 * Runs the client's end of a connection to the room service: it says hello, waits for the welcome,
 * then pings at intervals and keeps a picture of the room. Poll drives all of it and must be
 * called repeatedly. Each arrival is decoded and checked against the current state, and only a
 * notice that fits is applied and returned, so the caller sees a notice after the room already
 * reflects it. Answers to pings also set the offset between the local clock and the service's.
 */
#include "engine/net/room_client.h"

#include "engine/core/log.h"

namespace engine::net {
namespace {

constexpr double kConnectSeconds = 5;
constexpr double kPingSeconds = 1;

/// How much worse the best round trip is held to be with each answer, so that the time follows a clock that drifts.
constexpr double kRoundTripAgeing = 0.001;

}  // namespace

// The deadline reads the clock through m_link, so m_link must be declared before m_giveUpAt.
RoomClient::RoomClient(std::unique_ptr<Link> link, std::string version)
    : m_link(std::move(link)),
      m_giveUpAt(m_link->Now() + kConnectSeconds),
      m_warnings([](const std::string& text) { Log::Warning("{}", text); }) {
    Send(Hello{std::move(version), m_link->Now()});
}

// Returns at most one notice and leaves later arrivals queued, so call it until it returns
// nothing.
std::optional<Notice> RoomClient::Poll() {
    if (m_state == State::Closed) {
        return std::nullopt;
    }
    if (m_state == State::Connected && m_link->Now() >= m_pingAt) {
        m_pingAt = m_link->Now() + kPingSeconds;
        Send(Ping{m_link->Now()});
    }
    // Read first: whatever came before the end is then sure to be in the queue.
    const bool ended = m_link->closed();
    while (const std::optional<Link::Arrival> arrival = m_link->Receive()) {
        std::optional<Notice> notice = DecodeNotice(arrival->message);
        if (!notice) {
            m_warnings.Warn("malformed", "Dropped a malformed message from the room service.", m_link->Now());
        } else if (Take(*notice, arrival->time)) {
            return notice;
        }
    }
    // Reached only once the queue is empty, so notices that came before the end are delivered
    // first.
    if (ended || (m_state == State::Connecting && m_link->Now() >= m_giveUpAt)) {
        Close();
    }
    return std::nullopt;
}

void RoomClient::Send(const Request& request) {
    m_link->Send(Encode(request), DeliveryOf(request));
}

// Forgets the room and the counts but leaves m_timeOffset as it is.
void RoomClient::Close() {
    m_link->Close();
    m_state = State::Closed;
    m_room.reset();
    m_status = {};
}

// Applies the notice and tells whether the caller should see it. Before the welcome nothing else
// is accepted; afterwards a Status passes at any time, and a join result only outside a room.
bool RoomClient::Take(const Notice& notice, double arrivedAt) {
    if (m_state == State::Connecting) {
        const auto* welcome = std::get_if<Welcome>(&notice);
        if (welcome != nullptr) {
            m_state = State::Connected;
            Synchronize(welcome->status, arrivedAt);
        }
        return welcome != nullptr;
    }
    if (const auto* status = std::get_if<Status>(&notice)) {
        Synchronize(*status, arrivedAt);
        return true;
    }
    if (m_room) {
        return TakeInRoom(notice, *m_room);
    }
    const auto* joined = std::get_if<Joined>(&notice);
    return joined != nullptr ? Take(*joined) : std::holds_alternative<JoinFailed>(notice);
}

bool RoomClient::Take(const Joined& joined) {
    Room room{joined.self, joined.master, {joined.actors.begin(), joined.actors.end()}, joined.properties};
    // Later checks rely on both being among the actors, so a Joined that breaks this leaves the
    // client without a room.
    if (!room.actors.contains(room.self) || !room.actors.contains(room.master)) {
        return false;
    }
    m_room = std::move(room);
    return true;
}

bool RoomClient::TakeInRoom(const Notice& notice, Room& room) {
    if (const auto* joined = std::get_if<ActorJoined>(&notice)) {
        // False for an actor who is already present, which drops a repeated announcement.
        return room.actors.insert(joined->actor).second;
    }
    if (const auto* left = std::get_if<ActorLeft>(&notice)) {
        // With actors 1, 2 and 3, self 2 and master 1, "1 left, master 2" leaves 2 and 3 under
        // master 2. Naming 1 as both leaver and master is refused and changes nothing.
        const bool sound = left->actor != room.self && left->actor != left->master &&
                           room.actors.contains(left->actor) && room.actors.contains(left->master);
        if (sound) {
            room.actors.erase(left->actor);
            room.master = left->master;
        }
        return sound;
    }
    if (std::holds_alternative<RoomClosed>(notice)) {
        room.open = false;
        return true;
    }
    // Only relayed messages have a sender, so a second Joined or a late Welcome is dropped here.
    return std::visit([](const auto& body) { return requires { body.sender; }; }, notice);
}

void RoomClient::Synchronize(const Status& status, double arrivedAt) {
    m_status = status;
    // The quickest answer is the one that least can have been held up on just one of its two ways.
    const double roundTrip = arrivedAt - status.clientTime;
    // After ten slower answers a best of 0.050 has become 0.060, so an answer of 0.058 would then
    // be accepted.
    m_bestRoundTrip += kRoundTripAgeing;
    if (roundTrip >= 0 && roundTrip <= m_bestRoundTrip) {
        m_bestRoundTrip = roundTrip;
        // Assumes that both ways took equally long. Sent at 10.0, stamped 50.0 and received at
        // 10.2, the round trip is 0.2 and the offset 39.9, so local 10.2 corresponds to 50.1.
        m_timeOffset = status.serviceTime + roundTrip / 2 - arrivedAt;
    }
}

}  // namespace engine::net

#pragma once

#include <cstdint>

#include "engine/net/payload.h"

/// What the game and the room service say to each other.
///
/// A message is its place in Request or Notice as one byte, then its members in order. Numbers are little-endian.
/// A text has a two-byte length, a list a one-byte count, a WireValue a one-byte type, an optional a one-byte flag.
namespace engine::net {

/// Changes with every change to this file. Peers that differ in it do not connect.
inline constexpr std::uint32_t kProtocolVersion = 0xAE70'0001;

/// Small enough for one datagram, also with the service's stamp added.
inline constexpr std::size_t kMaxRequestBytes = 1200;
inline constexpr std::size_t kMaxNoticeBytes = kMaxRequestBytes + 32;

inline constexpr int kMaxRoomSize = 16;

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// A member's number in its room, from 1.
using Actor = std::uint8_t;

enum class Delivery { Reliable, Unreliable };

struct RoomProperty {
    std::string name;
    int value = 0;
};

struct RoomOptions {
    std::uint8_t maxPlayers = 0;
    std::vector<RoomProperty> properties;
    std::vector<std::string> lobbyProperties;  ///< The names of the properties that a filter can see.
};

struct ViewState {
    int viewId = 0;
    Payload values;
};

// From a client.

struct Hello {
    std::string version;  ///< Clients meet only those of the same version.
    double clientTime = 0;
};

struct Ping {
    double clientTime = 0;
};

/// Asks for the oldest open room that fits, so that rooms fill one after the other.
struct Join {
    std::string lobby;
    std::string filter;                 ///< `name = integer`, or empty for any room.
    std::uint8_t roomSize = 0;          ///< 0 for any.
    std::optional<RoomOptions> create;  ///< The room to make when none fits.
};

/// From the master: lets nobody else in.
struct CloseRoom {};

/// For every member, the sender too, and kept for those who join while the sender stays.
struct Raise {
    std::uint8_t code = 0;
    Payload payload;
};

/// For every other member.
struct Call {
    int viewId = 0;
    std::string name;
    Payload arguments;
};

/// For every other member: the state of all the views that the sender owns.
struct Stream {
    std::vector<ViewState> views;
};

using Request = std::variant<Hello, Ping, Join, CloseRoom, Raise, Call, Stream>;

// From the service.

/// The answer to a Ping. The counts are of the client's own version.
struct Status {
    double clientTime = 0;
    double serviceTime = 0;
    int rooms = 0;
    int players = 0;
};

struct Welcome {
    Status status;
};

struct Joined {
    Actor self = 0;
    Actor master = 0;
    std::vector<Actor> actors;
    std::vector<RoomProperty> properties;
};

struct JoinFailed {
    bool creating = false;
    std::string message;
};

struct ActorJoined {
    Actor actor = 0;
};

struct ActorLeft {
    Actor actor = 0;
    Actor master = 0;
};

struct RoomClosed {};

/// A member's message, with what the service knew as it passed it on.
template <class Message>
struct Relayed : Message {
    Actor sender = 0;
    bool fromMaster = false;
    double time = 0;
};

using Notice = std::variant<Welcome, Status, Joined, JoinFailed, ActorJoined, ActorLeft, RoomClosed, Relayed<Raise>,
                            Relayed<Call>, Relayed<Stream>>;

/// Throws when the message is too large to travel.
Bytes Encode(const Request& request);
Bytes Encode(const Notice& notice);

/// Safe on any bytes. Nothing for what is oversized, cut short, followed by more, or holds a number that is not finite.
std::optional<Request> DecodeRequest(ByteSpan bytes);
std::optional<Notice> DecodeNotice(ByteSpan bytes);

/// Only what the next message replaces travels unreliably.
Delivery DeliveryOf(const Request& request);
Delivery DeliveryOf(const Notice& notice);

}  // namespace engine::net

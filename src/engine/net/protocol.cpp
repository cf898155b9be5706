/*
 * Turns requests and notices into bytes and back. One function, Members, lists the fields of each
 * record, and both Writer and Reader recurse through it, so a field added there is written and
 * read in the same place. Encoding throws on anything that does not fit its count or the size
 * limit, whereas decoding reports bad input as an empty result. The reader does not stop at a flaw
 * but remembers it, and the verdict comes once at the end.
 */
#include "engine/net/protocol.h"

#include <bit>
#include <cstring>
#include <limits>

#include "engine/core/error.h"

namespace engine::net {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

// Drops const before comparing, because the writer hands Members const records and the reader
// mutable ones.
template <class T, class... Any>
constexpr bool kIsOneOf = (std::same_as<std::remove_const_t<T>, Any> || ...);

/// Hands a record's members to the reader or the writer, so that both follow one layout.
template <class Io, class T>
void Members(Io& io, T& m) {
    // Only Relayed records have this stamp. It goes ahead of the message's own members and takes 1
    // + 1 + 8 = 10 bytes, within the 32 by which a notice may exceed a request.
    if constexpr (requires { m.fromMaster; }) {
        io(m.sender, m.fromMaster, m.time);
    }
    if constexpr (kIsOneOf<T, Vec3>) {
        io(m.x, m.y, m.z);
    } else if constexpr (kIsOneOf<T, Quat>) {
        io(m.x, m.y, m.z, m.w);
    } else if constexpr (kIsOneOf<T, RoomProperty>) {
        io(m.name, m.value);
    } else if constexpr (kIsOneOf<T, RoomOptions>) {
        io(m.maxPlayers, m.properties, m.lobbyProperties);
    } else if constexpr (kIsOneOf<T, ViewState>) {
        io(m.viewId, m.values);
    } else if constexpr (kIsOneOf<T, Hello>) {
        io(m.version, m.clientTime);
    } else if constexpr (kIsOneOf<T, Ping>) {
        io(m.clientTime);
    } else if constexpr (kIsOneOf<T, Join>) {
        io(m.lobby, m.filter, m.roomSize, m.create);
    } else if constexpr (kIsOneOf<T, Raise, Relayed<Raise>>) {
        io(m.code, m.payload);
    } else if constexpr (kIsOneOf<T, Call, Relayed<Call>>) {
        io(m.viewId, m.name, m.arguments);
    } else if constexpr (kIsOneOf<T, Stream, Relayed<Stream>>) {
        io(m.views);
    } else if constexpr (kIsOneOf<T, Status>) {
        io(m.clientTime, m.serviceTime, m.rooms, m.players);
    } else if constexpr (kIsOneOf<T, Welcome>) {
        io(m.status);
    } else if constexpr (kIsOneOf<T, Joined>) {
        io(m.self, m.master, m.actors, m.properties);
    } else if constexpr (kIsOneOf<T, JoinFailed>) {
        io(m.creating, m.message);
    } else if constexpr (kIsOneOf<T, ActorJoined>) {
        io(m.actor);
    } else if constexpr (kIsOneOf<T, ActorLeft>) {
        io(m.actor, m.master);
    } else {
        // Empty records such as CloseRoom end up here and add nothing after their index byte. A
        // new record with members fails to compile until it gets a branch above.
        static_assert(std::is_empty_v<T>, "a record with members needs a layout");
    }
}

class Writer {
public:
    template <class... Values>
    void operator()(const Values&... values) {
        (Write(values), ...);
    }

    // Moves the buffer out, so it is the last call on a writer.
    Bytes Finish(std::size_t limit) {
        if (m_bytes.size() > limit) {
            Fail("a network message of {} bytes is over the limit of {}", m_bytes.size(), limit);
        }
        return std::move(m_bytes);
    }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            Append(std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value));
        } else {
            Members(*this, value);
        }
    }

    void Write(const std::string& text) {
        // The count goes first because the reader needs it to know where the text ends: "abc"
        // becomes 3, 0 and then its three characters.
        WriteCount<std::uint16_t>(text.size());
        Append(text);
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        WriteCount<std::uint8_t>(list.size());
        for (const T& item : list) {
            Write(item);
        }
    }

    template <class T>
    void Write(const std::optional<T>& maybe) {
        Write(maybe.has_value());
        if (maybe) {
            Write(*maybe);
        }
    }

    template <class... Types>
    void Write(const std::variant<Types...>& choice) {
        WriteCount<std::uint8_t>(choice.index());
        // Calls this same writer with the value held, so its bytes follow the index: a float in a
        // WireValue is the byte 2 and then four bytes.
        std::visit(*this, choice);
    }

    template <class Count>
    void WriteCount(std::size_t count) {
        // Checked before the cast, which would otherwise wrap: a list of 256 items would be
        // announced as 0. The most is 255 for a list and 65535 for a text.
        if (count > std::numeric_limits<Count>::max()) {
            Fail("a network message cannot hold {} items in one place", count);
        }
        Write(static_cast<Count>(count));
    }

    void Append(const auto& bytes) { std::copy(bytes.begin(), bytes.end(), std::back_inserter(m_bytes)); }

    Bytes m_bytes;
};

/// After the first flaw it reads only zeros, so nothing between there and the end has to check.
class Reader {
public:
    explicit Reader(ByteSpan bytes) : m_rest(bytes) {}

    template <class... Values>
    void operator()(Values&... values) {
        (Read(values), ...);
    }

    // Bytes left over count as a flaw too, so a valid message with a tail is refused.
    bool complete() const { return m_sound && m_rest.empty(); }

private:
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            // Take returns nothing after a flaw, and the value then keeps what it was initialized
            // with.
            if (const ByteSpan bytes = Take(sizeof(T)); !bytes.empty()) {
                std::memcpy(&value, bytes.data(), sizeof(T));
            }
            // Refuses NaN and infinity in a float or double; an integer passes every time.
            Require(std::isfinite(value));
        } else {
            Members(*this, value);
        }
    }

    // Read as a byte first, because a bool that holds anything but 0 or 1 must not come into
    // being.
    void Read(bool& flag) {
        const auto byte = Next<std::uint8_t>();
        Require(byte <= 1);
        flag = byte == 1;
    }

    void Read(std::string& text) {
        // The length is checked against the remaining bytes before any text is stored, so a claim
        // of 65535 with ten bytes left allocates nothing.
        const ByteSpan bytes = Take(Next<std::uint16_t>());
        text.assign(bytes.begin(), bytes.end());
    }

    template <class T>
    void Read(std::vector<T>& list) {
        // Stops at the first flaw, so a cut-off list does not go on to fill up with empty items.
        for (int left = Next<std::uint8_t>(); left > 0 && m_sound; --left) {
            Read(list.emplace_back());
        }
    }

    template <class T>
    void Read(std::optional<T>& maybe) {
        if (Next<bool>()) {
            maybe = Next<T>();
        }
    }

    template <class... Types>
    void Read(std::variant<Types...>& choice) {
        const std::size_t wanted = Next<std::uint8_t>();
        Require(wanted < sizeof...(Types));
        // Walks the alternatives in order and creates only the one whose place matches: for a
        // WireValue with index 2, bool and int are passed over and a float is read. With an index
        // out of range none matches, and the message has already been marked as flawed. Emplacing
        // by type needs the alternatives to be distinct types.
        std::size_t index = 0;
        ((index++ == wanted ? Read(choice.template emplace<Types>()) : void()), ...);
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    // An empty result can also be a sound read of no bytes, as for an empty text, so only m_sound
    // tells whether there was a flaw.
    ByteSpan Take(std::size_t count) {
        Require(count <= m_rest.size());
        if (!m_sound) {
            return {};
        }
        const ByteSpan taken = m_rest.first(count);
        m_rest = m_rest.subspan(count);
        return taken;
    }

    // Once false, m_sound stays false, whatever is read later.
    void Require(bool condition) { m_sound = m_sound && condition; }

    ByteSpan m_rest;
    bool m_sound = true;
};

template <class Message>
Bytes EncodeWithin(const Message& message, std::size_t limit) {
    Writer writer;
    writer(message);
    return writer.Finish(limit);
}

template <class Message>
std::optional<Message> DecodeWithin(ByteSpan bytes, std::size_t limit) {
    // Refuses oversized input before any of it is parsed.
    if (bytes.size() > limit) {
        return std::nullopt;
    }
    Reader reader(bytes);
    Message message;
    reader(message);
    return reader.complete() ? std::optional(std::move(message)) : std::nullopt;
}

template <class... Unreliable>
Delivery UnreliableFor(const auto& message) {
    // Reliable is the default, so a new message type travels unreliably only when it is named by
    // the caller.
    return (std::holds_alternative<Unreliable>(message) || ...) ? Delivery::Unreliable : Delivery::Reliable;
}

}  // namespace

Bytes Encode(const Request& request) {
    return EncodeWithin(request, kMaxRequestBytes);
}

Bytes Encode(const Notice& notice) {
    return EncodeWithin(notice, kMaxNoticeBytes);
}

std::optional<Request> DecodeRequest(ByteSpan bytes) {
    return DecodeWithin<Request>(bytes, kMaxRequestBytes);
}

std::optional<Notice> DecodeNotice(ByteSpan bytes) {
    return DecodeWithin<Notice>(bytes, kMaxNoticeBytes);
}

Delivery DeliveryOf(const Request& request) {
    return UnreliableFor<Ping, Stream>(request);
}

Delivery DeliveryOf(const Notice& notice) {
    // Welcome carries a Status but stays reliable, because a connecting client waits for it and it
    // is not repeated like the answers to pings.
    return UnreliableFor<Status, Relayed<Stream>>(notice);
}

}  // namespace engine::net

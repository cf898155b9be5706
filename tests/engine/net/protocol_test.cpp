/*
 * Checks the wire format of requests and notices, and the small text and id formats around it.
 * Sample messages of each kind serve twice: whole, cut or padded in the exact tests, and as raw
 * material for Mutator in the fuzz tests. Those feed changed messages to the decoders, to the
 * service and to the client, and check that what comes out still keeps the rules. A fixed seed
 * makes a failure repeatable.
 */
#include "engine/net/protocol.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/net/address.h"
#include "engine/net/direct_service.h"
#include "engine/net/room_filter.h"
#include "engine/net/view_id.h"
#include "support/room_member.h"

namespace engine::net {
namespace {

// One value of each type, so that every branch of the value encoding is passed.
const Payload kEveryType{true, -7, 1.5F, 2.25, std::string("text"), Vec3{1, 2, 3}, Quat{0.1F, 0.2F, 0.3F, 0.4F}};

std::vector<Bytes> SampleRequests() {
    return {Encode(Hello{"1.0", 3}),
            Encode(Ping{4}),
            Encode(support::JoinOrCreate()),
            Encode(CloseRoom{}),
            Encode(Raise{2, kEveryType}),
            Encode(Call{10001, "Fire", kEveryType}),
            Encode(Stream{{{10001, kEveryType}, {15001, {}}}})};
}

std::vector<Bytes> SampleNotices() {
    return {Encode(Welcome{{1, 2, 3, 4}}),
            Encode(Status{1, 2, 3, 4}),
            Encode(Joined{2, 1, {1, 2}, {{"C0", 0}}}),
            Encode(JoinFailed{true, "no"}),
            Encode(ActorJoined{3}),
            Encode(ActorLeft{1, 2}),
            Encode(RoomClosed{}),
            Encode(Notice(Relayed<Raise>{{2, kEveryType}, 1, true, 5})),
            Encode(Notice(Relayed<Call>{{10001, "Fire", kEveryType}, 1, true, 5})),
            Encode(Notice(Relayed<Stream>{{{{10001, kEveryType}}}, 1, true, 5}))};
}

/// Sound messages with a few bytes changed, cut or added: such ones get deep into a decoder, where noise does not.
class Mutator {
public:
    explicit Mutator(std::vector<Bytes> samples) : m_samples(std::move(samples)) {}

    // The limit must not be zero, so Next stops changing a message once it is empty.
    std::size_t Below(std::size_t limit) { return m_chance() % limit; }

    Bytes Next() {
        Bytes bytes = m_samples[Below(m_samples.size())];
        // Makes up to three changes; about a quarter of the messages therefore stay whole.
        for (std::size_t left = Below(4); left > 0 && !bytes.empty(); --left) {
            const std::size_t at = Below(bytes.size());
            const std::size_t kind = Below(8);
            if (kind == 0) {
                bytes.resize(at);
            } else if (kind == 1) {
                // Repeats a single byte up to 39 times.
                bytes.insert(bytes.begin() + at, Below(40), static_cast<std::uint8_t>(m_chance()));
            } else {
                // Kinds 2 and 3 favour 0xFF and the values 0 to 3, which turn lengths, counts and
                // type tags into extreme or plausible ones more often than an even choice would.
                bytes[at] = static_cast<std::uint8_t>(kind == 2 ? 0xFF : Below(kind == 3 ? 4 : 256));
            }
        }
        return bytes;
    }

private:
    std::vector<Bytes> m_samples;
    std::mt19937 m_chance{7};
};

TEST(Protocol, KeepsItsByteLayoutAndTheTypeOfEveryValue) {
    // Byte by byte: the message kind 5, the id 10001 as 0x2711 with its low byte first, a two-byte
    // length and the name, a count of 2, then a type tag before each value: 0 for the bool, 1 for
    // the int.
    EXPECT_EQ(Encode(Call{10001, "Go", {true, -2}}),
              (Bytes{5, 0x11, 0x27, 0, 0, 2, 0, 'G', 'o', 2, 0, 1, 1, 0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::get<Raise>(DecodeRequest(Encode(Raise{2, kEveryType})).value()).payload, kEveryType);

    const Payload pair{1, 2.0F};
    EXPECT_EQ((Unpack<int, float>(pair)), std::tuple(1, 2.0F));
    // Types must match exactly, as must the number of values: a float is not widened to a double.
    EXPECT_FALSE((Unpack<int, double>(pair)));
    EXPECT_FALSE(Unpack<int>(pair));
    EXPECT_FALSE((Unpack<int, float, int>(pair)));
}

TEST(Protocol, RefusesWhatIsCutShortPaddedOversizedOrNotFinite) {
    for (Bytes bytes : SampleRequests()) {
        // Every proper prefix is tried, from the empty one up.
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            EXPECT_FALSE(DecodeRequest(ByteSpan(bytes).first(size)));
        }
        bytes.push_back(0);
        EXPECT_FALSE(DecodeRequest(bytes));
    }
    for (const WireValue& value : Payload{NAN, -HUGE_VAL, Vec3{0, INFINITY, 0}, Quat{NAN, 0, 0, 0}}) {
        // Encode lets such values pass; it is the decoder that refuses them.
        EXPECT_FALSE(DecodeRequest(Encode(Raise{1, {value}})));
    }
    // The string alone fills the limit, so the bytes around it exceed it.
    EXPECT_THROW(Encode(Raise{1, {std::string(kMaxRequestBytes, 'x')}}), Error);
    // The count is a single byte and ends at 255.
    EXPECT_THROW(Encode(Raise{1, Payload(256, true)}), Error);
}

TEST(Fuzz, WhateverADecoderAcceptsEncodesToTheSameBytes) {
    const auto fuzz = [](Mutator mutator, auto decode) {
        int accepted = 0;
        for (int i = 0; i < 100'000; ++i) {
            const Bytes bytes = mutator.Next();
            if (const auto message = decode(bytes)) {
                // Equal bytes mean that a message has one accepted form, with no slack that a
                // decoder overlooks.
                ASSERT_EQ(Encode(*message), bytes);
                ++accepted;
            }
        }
        // Whole messages account for about 25,000, so some changed ones must be accepted too. The
        // upper bound makes sure that many are refused.
        EXPECT_GT(accepted, 30'000);
        EXPECT_LT(accepted, 90'000);
    };
    fuzz(Mutator(SampleRequests()), DecodeRequest);
    fuzz(Mutator(SampleNotices()), DecodeNotice);
}

TEST(Fuzz, TheServiceSaysOnlySoundThingsAndForgetsEverybody) {
    double now = 0;
    // The service reads this clock by reference; advancing it by 0.001 a step lets a minute pass
    // over the test.
    DirectService service([&] { return now; }, [](const std::string&) {});
    Mutator mutator(SampleRequests());
    std::array<std::unique_ptr<Link>, 12> links;
    for (int i = 0; i < 60'000; ++i, now += 0.001) {
        std::unique_ptr<Link>& link = links[mutator.Below(links.size())];
        if (!link || mutator.Below(100) == 0) {
            // Replacing the pointer destroys the former link, so a member vanishes in the middle
            // of whatever it was doing.
            link = service.Connect();
        }
        link->Send(mutator.Next(), Delivery::Reliable);
        // Emptied after every message, so each reply is checked.
        while (const auto arrival = link->Receive()) {
            ASSERT_TRUE(DecodeNotice(arrival->message));
        }
    }
    links = {};
    support::RoomMember last(service.Connect(), "1.0");
    // With all links gone, no room may remain, and the one player counted is the newcomer itself.
    EXPECT_EQ(last.Pump().status().rooms, 0);
    EXPECT_EQ(last.status().players, 1);
}

TEST(Fuzz, TheClientsRoomStaysSoundWhateverAServiceSays) {
    class HostileService final : public Link {
    public:
        explicit HostileService(Mutator& mutator) : m_mutator(mutator) {}
        void Send(Bytes /*message*/, Delivery /*delivery*/) override {}
        // Never runs dry, so the client always has another message to take.
        std::optional<Arrival> Receive() override { return Arrival{m_mutator.Next(), 2}; }
        bool closed() const override { return false; }
        void Close() override {}
        double Now() const override { return 2; }

    private:
        // Shared by reference, so each run continues the sequence; a copy would replay the same
        // messages 200 times.
        Mutator& m_mutator;
    };
    // The flood of bad messages would otherwise fill the console with warnings.
    Log::SetConsoleThreshold(LogKind::Error);
    Mutator mutator(SampleNotices());
    for (int run = 0; run < 200; ++run) {
        RoomClient client(std::make_unique<HostileService>(mutator), "1.0");
        for (int i = 0; i < 100 && client.Poll(); ++i) {
            const auto& room = client.room();
            // The room may be absent, but once there it must list both the client itself and the
            // master among its actors.
            ASSERT_TRUE(!room || (room->actors.contains(room->self) && room->actors.contains(room->master)));
            ASSERT_TRUE(std::isfinite(client.time()));
        }
    }
    Log::SetConsoleThreshold(LogKind::Warning);
}

TEST(RoomFilter, IsOneComparisonWithAPropertyThatTheLobbyShows) {
    // The last list names what the lobby shows. The property hidden is left out of it, so a filter
    // on it fails even though its value matches.
    const RoomOptions room{8, {{"C0", 0}, {"C1", -3}, {"hidden", 1}}, {"C0", "C1"}};
    for (const auto& [text, accepts] :
         {std::pair{"C0 = 0", true}, {" C1=-3 ", true}, {"", true}, {"C0 = 1", false}, {"hidden = 1", false}}) {
        EXPECT_EQ(RoomFilter::Parse(text).value().Accepts(room), accepts) << text;
    }
    // The last number does not fit into 32 bits; the others lack a part or go on after the
    // comparison.
    for (const char* text : {"C0", "= 0", "C0 =", "C0 = 0 OR 1 = 1", "C0 = 0; DROP TABLE rooms", "C0 = 99999999999"}) {
        EXPECT_FALSE(RoomFilter::Parse(text)) << text;
    }
}

TEST(Address, NeedsAHostAndTakesAPort) {
    EXPECT_EQ(Address::Parse("example.org:80").Text(), "example.org:80");
    EXPECT_EQ(Address::Parse("0.0.0.0").port, kDefaultPort);
    // 65536 is one past the largest port, and a colon demands a number after it.
    for (const char* text : {"", ":80", "host:", "host:65536", "host:-1", "host:80x"}) {
        EXPECT_THROW(Address::Parse(text), Error) << text;
    }
}

TEST(ViewId, NamesItsOwnerForEverySerial) {
    // The last serial is far larger than one actor's range of ids, yet must not spill into another
    // actor's.
    for (const int serial : {0, 4998, 4999, 123'456}) {
        EXPECT_EQ(ViewId::Owner(ViewId::Shared(2, false, serial), 5), 2);
        // Marked as the room's, the id belongs to whoever is master, here 5, and not to actor 2.
        EXPECT_EQ(ViewId::Owner(ViewId::Shared(2, true, serial), 5), 5);
        EXPECT_TRUE(ViewId::IsShared(ViewId::Shared(1, false, serial)));
    }
}

}  // namespace
}  // namespace engine::net

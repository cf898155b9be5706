#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include <benchmark/benchmark.h>

#include "engine/net/room_server.h"
#include "engine/net/view_id.h"

namespace engine::net {
namespace {

constexpr int kRoomSize = 8;
constexpr double kStreamSeconds = 0.1;
constexpr double kMeasuredSeconds = 5;

/// An aircraft's stream. Its float is when it was sent, counted from the start of the run.
Bytes AircraftStream(Actor actor, float sentAt) {
    return Encode(Stream{{{ViewId::Shared(actor, false, 0), {Vec3{}, sentAt, Vec3{}, Quat{}, Vec3{}, Vec3{}}}}});
}

/// A player with a socket of its own, who streams as the game does and times the streams of the others.
class Player final : public UdpHost::Handler {
public:
    Player(const Address& server, double origin, double phase, std::vector<double>& delays)
        : m_server(m_host->Connect(server).value()), m_origin(origin), m_phase(phase), m_delays(delays) {}

    bool seated() const { return m_actor != 0; }
    std::size_t receivedBytes() const { return m_host->receivedBytes(); }

    void Listen() { m_host->Service(*this, {}); }

    /// Whether it streamed.
    bool StreamIfDue(double now) {
        const int beat = static_cast<int>(now / kStreamSeconds + m_phase);
        if (!seated() || std::exchange(m_beat, beat) == beat) {
            return false;
        }
        const auto sentAt = static_cast<float>(WallSeconds() - m_origin);
        m_host->Send(m_server, AircraftStream(m_actor, sentAt), Delivery::Unreliable);
        if (beat % 10 == 0) {
            m_host->Send(m_server, Encode(Ping{}), Delivery::Unreliable);
        }
        Listen();
        return true;
    }

private:
    void OnConnected(PeerId /*peer*/) override {
        m_host->Send(m_server, Encode(Hello{}), Delivery::Reliable);
        m_host->Send(m_server, Encode(Join{.create = RoomOptions{kRoomSize}}), Delivery::Reliable);
    }

    void OnMessage(PeerId /*peer*/, ByteSpan message) override {
        const Notice notice = DecodeNotice(message).value();
        if (const auto* joined = std::get_if<Joined>(&notice)) {
            m_actor = joined->self;
        } else if (const auto* stream = std::get_if<Relayed<Stream>>(&notice)) {
            m_delays.push_back(WallSeconds() - m_origin - std::get<float>(stream->views.at(0).values.at(1)));
        }
    }

    void OnDisconnected(PeerId /*peer*/) override { m_actor = 0; }

    std::unique_ptr<UdpHost> m_host = UdpHost::Open(1);
    PeerId m_server;
    double m_origin;
    double m_phase;
    std::vector<double>& m_delays;
    Actor m_actor = 0;
    int m_beat = 0;
};

/// Full rooms on one server thread. A delay runs from the sender to the receiver, and so also holds the time that the
/// one thread of all the players takes to come round to the receiver's socket.
void FullRooms(benchmark::State& state) {
    const std::unique_ptr<RoomServer> server = RoomServer::Start({"127.0.0.1", 0});
    const auto count = static_cast<int>(state.range(0)) * kRoomSize;
    const double origin = WallSeconds();
    std::vector<double> delays;
    std::deque<Player> players;
    for (int i = 0; i < count; ++i) {
        players.emplace_back(server->address(), origin, std::fmod(i * 0.618, 1), delays);
    }
    const auto play = [&](double seconds) {
        int streamed = 0;
        for (const double end = WallSeconds() + seconds; WallSeconds() < end;) {
            for (Player& player : players) {
                streamed += player.StreamIfDue(WallSeconds() - origin) ? 1 : 0;
                player.Listen();
            }
        }
        return streamed;
    };
    play(3);

    for ([[maybe_unused]] auto _ : state) {
        delays.clear();
        const std::size_t before = players.front().receivedBytes();
        const int streamed = play(kMeasuredSeconds);
        if (delays.empty() || !std::ranges::all_of(players, &Player::seated)) {
            state.SkipWithError("not every player got and kept a seat");
            break;
        }
        std::ranges::sort(delays);
        state.counters["down_kB_per_s"] = (players.front().receivedBytes() - before) / kMeasuredSeconds / 1000;
        state.counters["delivered"] = static_cast<double>(delays.size()) / (streamed * (kRoomSize - 1));
        state.counters["p50_ms"] = delays[delays.size() / 2] * 1000;
        state.counters["p99_ms"] = delays[delays.size() * 99 / 100] * 1000;
    }
}
BENCHMARK(FullRooms)->Arg(1)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine::net

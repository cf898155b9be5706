#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/net/room_server.h"
#include "engine/net/view_id.h"

namespace engine::net {
namespace {

constexpr int kRoomSize = 8;
constexpr double kStreamSeconds = 0.1;
constexpr double kMeasuredSeconds = 5;

/// Each player on an address of its own, as on the internet; none of them is 127.0.0.1.
std::string LoopbackAddress(int index) {
    return fmt::format("127.{}.{}.{}", 1 + index / 62500, 1 + index / 250 % 250, 1 + index % 250);
}

/// An aircraft's stream. Its float is when it was sent, counted from the start of the run.
Bytes AircraftStream(Actor actor, float sentAt) {
    return Encode(Stream{{{ViewId::Shared(actor, false, 0), {Vec3{}, sentAt, Vec3{}, Quat{}, Vec3{}, Vec3{}}}}});
}

/// A player with a socket of its own, who streams as the game does and times the streams of the others.
class Player final : public UdpHost::Handler {
public:
    Player(const Address& server, const std::string& from, double origin, double phase, std::vector<double>& delays)
        : m_host(UdpHost::Open(1, from)),
          m_server(m_host->Connect(server).value()),
          m_origin(origin),
          m_phase(phase),
          m_delays(delays) {}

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

    std::unique_ptr<UdpHost> m_host;
    PeerId m_server;
    double m_origin;
    double m_phase;
    std::vector<double>& m_delays;
    Actor m_actor = 0;
    int m_beat = 0;
};

/// Full rooms on one server thread, and the players' own thread. A delay runs from the sender to the receiver, and so
/// also holds the time that the one thread of all the players takes to come round to the receiver's socket.
class Server {
public:
    explicit Server(int rooms) {
        for (int i = 0; i < rooms * kRoomSize; ++i) {
            m_players.emplace_back(m_server->address(), LoopbackAddress(i), m_origin, std::fmod(i * 0.618, 1),
                                   m_delays);
        }
        Play(3);
    }

    const Address& address() const { return m_server->address(); }

    /// Plays for a while, and says how it went.
    std::optional<std::map<std::string, double>> Measure(double seconds) {
        const std::size_t before = m_players.front().receivedBytes();
        int streamed = 0;
        if (!Delays(seconds, &streamed)) {
            return std::nullopt;
        }
        return std::map<std::string, double>{
            {"down_kB_per_s", static_cast<double>(m_players.front().receivedBytes() - before) / seconds / 1000},
            {"delivered", static_cast<double>(m_delays.size()) / (streamed * (kRoomSize - 1))},
            {"p50_ms", m_delays[m_delays.size() / 2] * 1000},
            {"p99_ms", m_delays[m_delays.size() * 99 / 100] * 1000}};
    }

    /// Plays for a while, and gives the delays of the streams in that time in order. Nothing when a player lost its
    /// seat.
    std::optional<std::vector<double>> Delays(double seconds, int* streamed = nullptr) {
        m_delays.clear();
        const int count = Play(seconds);
        if (streamed != nullptr) {
            *streamed = count;
        }
        if (m_delays.empty() || !std::ranges::all_of(m_players, &Player::seated)) {
            return std::nullopt;
        }
        std::ranges::sort(m_delays);
        return m_delays;
    }

private:
    int Play(double seconds) {
        int streamed = 0;
        for (const double end = WallSeconds() + seconds; WallSeconds() < end;) {
            for (Player& player : m_players) {
                streamed += player.StreamIfDue(WallSeconds() - m_origin) ? 1 : 0;
                player.Listen();
            }
        }
        return streamed;
    }

    std::unique_ptr<RoomServer> m_server = RoomServer::Start({"127.0.0.1", 0});
    double m_origin = WallSeconds();
    std::vector<double> m_delays;
    std::deque<Player> m_players;
};

void FullRooms(benchmark::State& state) {
    Server server(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        const auto figures = server.Measure(kMeasuredSeconds);
        if (!figures) {
            state.SkipWithError("not every player got and kept a seat");
            break;
        }
        for (const auto& [name, value] : *figures) {
            state.counters[name] = value;
        }
    }
}
BENCHMARK(FullRooms)->Arg(1)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// One machine against the server, on a thread of its own: it asks for more connections than it may have, floods
/// with those it gets just within its rate, and keeps asking for connections that it never finishes.
class Attacker final : private UdpHost::Handler {
public:
    Attacker(const Address& server, std::string from)
        : m_thread([=, this](const std::stop_token& stop) { Run(server, from, stop); }) {}

    int seated() const { return m_seated; }

    /// Between floods it only keeps its connections.
    void SetFlooding(bool flooding) { m_flooding = flooding; }

private:
    static constexpr int kConnections = 64;
    static constexpr double kBytesPerSecond = 200 * 1024;  ///< Under the 256 kB/s that one address may send.
    static constexpr double kHalfOpenPerSecond = 50;
    static constexpr std::size_t kHalfOpenKept = 200;

    struct Connection {
        std::unique_ptr<UdpHost> host;
        PeerId server = 0;
        bool seated = false;
    };

    void Run(const Address& server, const std::string& from, const std::stop_token& stop) {
        for (int i = 0; i < kConnections; ++i) {
            m_connections.push_back({UdpHost::Open(1, from)});
            m_connections.back().server = m_connections.back().host->Connect(server).value();
        }
        std::deque<std::unique_ptr<UdpHost>> halfOpen;
        const Bytes call = Encode(Call{20001, "Flood", {std::string(1000, 'x')}});
        double start = 0;
        double sent = 0;
        int asked = 0;
        while (!stop.stop_requested()) {
            for (m_current = 0; m_current < m_connections.size(); ++m_current) {
                m_connections[m_current].host->Service(*this, {});
            }
            if (!m_flooding) {
                start = sent = asked = 0;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            start = start == 0 ? WallSeconds() : start;
            const double now = WallSeconds() - start;
            for (std::size_t i = 0; sent + call.size() < now * kBytesPerSecond; i = (i + 1) % m_connections.size()) {
                if (m_connections[i].seated) {
                    m_connections[i].host->Send(m_connections[i].server, call, Delivery::Reliable);
                    sent += static_cast<double>(call.size());
                } else if (m_seated == 0) {
                    break;
                }
            }
            for (; asked < now * kHalfOpenPerSecond; ++asked) {
                halfOpen.push_back(UdpHost::Open(1, from));
                halfOpen.back()->Connect(server);
                halfOpen.back()->Service(*this, {});
                if (halfOpen.size() > kHalfOpenKept) {
                    halfOpen.pop_front();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void OnConnected(PeerId /*peer*/) override {
        if (m_current >= m_connections.size()) {
            return;
        }
        Connection& connection = m_connections[m_current];
        connection.host->Send(connection.server, Encode(Hello{}), Delivery::Reliable);
        connection.host->Send(connection.server, Encode(Join{.create = RoomOptions{kRoomSize}}), Delivery::Reliable);
    }

    void OnMessage(PeerId /*peer*/, ByteSpan message) override {
        const std::optional<Notice> notice = DecodeNotice(message);
        if (notice && std::holds_alternative<Joined>(*notice) && !m_connections[m_current].seated) {
            m_connections[m_current].seated = true;
            ++m_seated;
        }
    }

    void OnDisconnected(PeerId /*peer*/) override {
        if (m_current < m_connections.size() && std::exchange(m_connections[m_current].seated, false)) {
            --m_seated;
        }
    }

    std::vector<Connection> m_connections;
    std::size_t m_current = 0;
    std::atomic<int> m_seated = 0;
    std::atomic<bool> m_flooding = false;
    std::jthread m_thread;
};

/// How long a newcomer from an address of its own takes to get a room, in seconds, or nothing.
std::optional<double> JoinTime(const Address& server) {
    struct Newcomer final : UdpHost::Handler {
        std::unique_ptr<UdpHost> host = UdpHost::Open(1, "127.99.0.1");
        PeerId server = 0;
        bool joined = false;
        void OnConnected(PeerId /*peer*/) override {
            host->Send(server, Encode(Hello{}), Delivery::Reliable);
            host->Send(server, Encode(Join{.create = RoomOptions{kRoomSize}}), Delivery::Reliable);
        }
        void OnMessage(PeerId /*peer*/, ByteSpan message) override {
            const std::optional<Notice> notice = DecodeNotice(message);
            joined = joined || (notice && std::holds_alternative<Joined>(*notice));
        }
        void OnDisconnected(PeerId /*peer*/) override {}
    } newcomer;
    const double start = WallSeconds();
    newcomer.server = newcomer.host->Connect(server).value();
    while (!newcomer.joined && WallSeconds() - start < 5) {
        newcomer.host->Service(newcomer, std::chrono::milliseconds(1));
    }
    return newcomer.joined ? std::optional(WallSeconds() - start) : std::nullopt;
}

double P99(const std::vector<double>& sorted) {
    return sorted[sorted.size() * 99 / 100];
}

/// A full server, in turns quiet and while one address does all that it may; the turns take the same share of the
/// machine's changing load. The other rooms should hardly notice.
void FullRoomsUnderAttack(benchmark::State& state) {
    constexpr int kTurns = 3;
    constexpr double kTurnSeconds = 2;
    Server server(static_cast<int>(state.range(0)));
    Attacker attacker(server.address(), "127.66.0.1");
    server.Delays(2);
    for ([[maybe_unused]] auto _ : state) {
        std::vector<double> quiet;
        std::vector<double> attacked;
        std::optional<double> quietJoin;
        std::optional<double> attackedJoin;
        bool seated = true;
        for (int turn = 0; turn < kTurns && seated; ++turn) {
            attacker.SetFlooding(false);
            const auto calm = server.Delays(kTurnSeconds);
            quietJoin = JoinTime(server.address());
            attacker.SetFlooding(true);
            const auto busy = server.Delays(kTurnSeconds);
            attackedJoin = JoinTime(server.address());
            seated = calm && busy && quietJoin && attackedJoin;
            if (seated) {
                quiet.insert(quiet.end(), calm->begin(), calm->end());
                attacked.insert(attacked.end(), busy->begin(), busy->end());
            }
        }
        if (!seated) {
            state.SkipWithError("a player lost its seat, or a newcomer found none");
            break;
        }
        std::ranges::sort(quiet);
        std::ranges::sort(attacked);
        state.counters["quiet_p99_ms"] = P99(quiet) * 1000;
        state.counters["attacked_p99_ms"] = P99(attacked) * 1000;
        state.counters["p99_ratio"] = P99(attacked) / P99(quiet);
        state.counters["quiet_join_ms"] = *quietJoin * 1000;
        state.counters["attacked_join_ms"] = *attackedJoin * 1000;
        state.counters["attacker_seats"] = attacker.seated();
    }
}
BENCHMARK(FullRoomsUnderAttack)->Arg(100)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine::net

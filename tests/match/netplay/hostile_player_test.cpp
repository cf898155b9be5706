#include <thread>

#include "aircraft/damage/damageable.h"
#include "engine/content/scene_loader.h"
#include "engine/net/network.h"
#include "engine/net/network_settings.h"
#include "engine/net/network_view.h"
#include "engine/net/room_server.h"
#include "engine/net/udp_link.h"
#include "match/netplay/netplay_custom_events_cache.h"
#include "match/netplay/netplay_team.h"
#include "match/results/score_processor.h"
#include "support/game_test.h"
#include "support/hit_payload.h"
#include "support/room_member.h"

namespace VorunGames::Netplay {
namespace {

using DamageModel::Hit;
using DamageModel::ScoreProcessor;
using engine::Node;
using engine::Ref;
using engine::Service;
using engine::net::Call;
using engine::net::Raise;
using engine::net::WallSeconds;
using support::HitPayload;
using testing::SizeIs;

constexpr int kHostileActor = 2;
constexpr int kHostileView = 20001;
constexpr int kHostView = 10001;
const std::string kRecord = R"({"aircraft":"f4"})";

/// The game hosts a deathmatch on a real server on loopback, and the other player in its room is a client of this
/// test's own that cheats in every way the protocol lets it try. Everything runs on the wall clock, and every wait
/// is bounded.
class HostilePlayerTest : public GameTest {
protected:
    HostilePlayerTest() {
        AddContent("scenes/sky.yaml", "nodes: [template: main-camera]");
        Service<engine::Network>().UseServer(m_server->address());
        game().Start({"sky"});
        const Ref<engine::NetworkSettings> settings = Load<engine::NetworkSettings>(engine::NetworkSettings::kName);
        settings->mode = "deathmatch";
        hostile.emplace(std::make_unique<engine::net::UdpLink>(m_server->address(), "127.0.0.2"), settings->version());
    }

    /// Runs frames no faster than the wall clock, which the room's time follows, and keeps the hostile client heard.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        const double start = WallSeconds();
        for (int frames = 0; !condition(); ++frames) {
            if (WallSeconds() - start > seconds) {
                return false;
            }
            RunFrames();
            hostile->Pump();
            const double ahead = frames * kFrame - (WallSeconds() - start);
            std::this_thread::sleep_for(std::chrono::duration<double>(std::max(0.0, ahead)));
        }
        return true;
    }

    void RunSeconds(double seconds) {
        const double end = WallSeconds() + seconds;
        RunUntil([&] { return WallSeconds() >= end; }, seconds + 1);
    }

    static engine::Network& network() { return Service<engine::Network>(); }
    static bool IsFlying() { return !NetplayCustomEventsCache::All(NetplayCustomEventTypes::start).empty(); }
    static std::vector<Ref<Node>> Aircraft() { return Load<Registry::Registry>("all-vehicles")->collection.Values(); }

    /// The views of every aircraft but the hostile one's.
    static std::vector<int> OthersViews() {
        std::vector<int> views;
        for (const Ref<Node>& aircraft : Aircraft()) {
            if (const int id = aircraft->Find<engine::NetworkView>()->id(); id != kHostileView) {
                views.push_back(id);
            }
        }
        return views;
    }

    std::unique_ptr<engine::net::RoomServer> m_server = engine::net::RoomServer::Start({"127.0.0.1", 0});
    std::optional<support::RoomMember> hostile;
};

TEST_F(HostilePlayerTest, TheHostsMatchGoesOnWithEightAircraftAndCreditsNothingForged) {
    Service<engine::SceneLoader>().Load("Deathmatch Game Mode", engine::SceneMode::Additive);
    ASSERT_TRUE(RunUntil([] { return Service<engine::SceneLoader>().loadedScenes().size() == 2; }, 10));
    ASSERT_FALSE(network().inRoom());
    Get<NetplayTeam>("Matchmaking").waitingForPlayersMaxTime = 3;
    ASSERT_TRUE(RunUntil([] { return network().isMaster(); }, 10));
    hostile->Send(support::JoinOrCreate());
    ASSERT_TRUE(RunUntil([&] { return !hostile->Events().empty(); }, 10)) << "the room is staffed";
    ASSERT_EQ(hostile->actor(), kHostileActor);

    // Its own aircraft, ten more for itself, one for an empty slot, and the phases that only the master may raise.
    hostile->Send(Raise{2, {kHostileActor, kHostileView, kRecord}});
    for (int extra = 1; extra <= 10; ++extra) {
        hostile->Send(Raise{2, {kHostileActor, kHostileView + extra, kRecord}});
    }
    hostile->Send(Raise{2, {5, 25001, kRecord}});
    for (const std::uint8_t phase : {1, 3, 4}) {
        hostile->Send(Raise{phase, {network().time()}});
    }
    ASSERT_TRUE(RunUntil(IsFlying, 15));
    RunSeconds(0.5);
    ASSERT_THAT(Aircraft(), SizeIs(8));

    // Lethal hits on every other aircraft, from its own, from the host's and as if each had crashed, many times over.
    for (int round = 0; round < 20; ++round) {
        for (const int view : OthersViews()) {
            hostile->Send(Call{view, "HitRPC", HitPayload(kHostileView, view, Hit::LETHAL)});
            hostile->Send(Call{view, "HitRPC", HitPayload(kHostView, view, Hit::LETHAL)});
            hostile->Send(Call{view, "HitRPC", HitPayload(1, 1, Hit::LETHAL)});
            hostile->Send(Call{view, "HitRPC", HitPayload(kHostileActor, kHostileActor, Hit::LETHAL)});
            hostile->Send(Call{view, "DestructionRPC", HitPayload(kHostileView, view, Hit::LETHAL)});
        }
        RunSeconds(0.1);
    }
    RunSeconds(1);

    EXPECT_THAT(Aircraft(), SizeIs(8));
    for (const Ref<Node>& aircraft : Aircraft()) {
        EXPECT_FALSE(aircraft->FindInChildren<DamageModel::Damageable>()->IsDestructed())
            << aircraft->Find<engine::NetworkView>()->id();
    }
    EXPECT_EQ(Service<engine::SceneLoader>().loadedScenes(), (std::vector<std::string>{"sky", "Deathmatch Game Mode"}));
    for (const Hit& hit : ScoreProcessor::damage) {
        EXPECT_TRUE(hit.dealer != kHostileView && hit.dealer != kHostileActor && hit.dealer != kHostView)
            << hit.dealer << " dealt " << hit.value;
    }
    EXPECT_FALSE(ScoreProcessor::score.contains(kHostileView));
    EXPECT_LT(TakeWarnings().size(), 20U) << "each kind of fault is a line, and its repeats are counted";
}

}  // namespace
}  // namespace VorunGames::Netplay

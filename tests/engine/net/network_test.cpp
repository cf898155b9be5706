/*
 * Plays a game against simulated room members and checks which messages take effect, who hears of
 * them and what the game sends itself. Members act through Send and Close, and RunFrames or
 * RunSeconds then lets the game take in the results. Witnesses write what they hear into one
 * shared journal, whose order the tests compare. Actor numbers follow the order of entry, so
 * whoever enters first is actor 1 and master.
 */
#include "engine/net/direct_service.h"
#include "engine/net/network_settings.h"
#include "engine/net/network_view.h"
#include "engine/net/room_server.h"
#include "engine/net/udp_link.h"
#include "support/online_test.h"
#include "support/process.h"

namespace engine {
namespace {

using support::RoomMember;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Journal = std::vector<std::string>;

// Its journal must be set before the first notification, as Note writes through the pointer
// unchecked.
class Witness final : public NetworkComponent {
public:
    Journal* journal = nullptr;
    bool throws = false;

private:
    void Note(const std::string& what) const { journal->push_back(name() + " " + what); }

    void OnDisconnected() override { Note("disconnected"); }
    void OnMasterSwitched() override { Note("switched"); }
    // Looks up the tag object of the player who left, so that object must still be registered
    // while listeners are told.
    void OnPlayerLeft(int actor) override { Note("lost " + Service<Network>().TagObject(actor)->name()); }
    void OnEvent(const NetworkEvent& event) override {
        Note(fmt::format("heard {}", event.code));
        // Thrown only after the note, so the journal shows that the event arrived.
        if (throws) {
            Fail("thrown");
        }
    }
};

// Streams exactly one float, which makes a stream with two values a wrong shape. Both kinds of
// call add to the same total, so an amount identifies the calls that got through.
class Gauge final : public Component, public NetworkObserved {
public:
    float level = 0;
    int total = 0;

    void Add(int amount) { total += amount; }
    void WriteStream(Payload& stream) const override { stream.emplace_back(level); }
    void ReadStream(StreamReader& stream) override { level = stream.Next<float>(); }
};

class NetworkTest : public OnlineTest {
protected:
    Ref<Witness> AddWitness(const std::string& name) {
        const Ref<Witness> witness = Node::Create(name)->Add<Witness>();
        witness->journal = &journal;
        return witness;
    }

    static Ref<Gauge> AddGauge(int viewId) {
        const Ref<Gauge> gauge = Node::Create("Gauge")->Add<Gauge>();
        const Ref<NetworkView> view = gauge->node().Add<NetworkView>();
        view->SetId(viewId);
        view->observed = {gauge};
        view->Answer("Own", Caller::Owner, Bind(gauge.get(), &Gauge::Add));
        view->Answer("Any", Caller::AnyMember, Bind(gauge.get(), &Gauge::Add));
        return gauge;
    }

    Journal journal;
};

TEST_F(NetworkTest, WithoutARoomEachLifeOfAViewHasAFreshIdAndIsThisGames) {
    Place("[{name: A, components: [NetworkView]}, {name: B, components: [NetworkView]}]");
    const auto& view = Get<NetworkView>("A");
    EXPECT_EQ(std::tuple(view.id(), view.owner(), view.isMine()), std::tuple(1001, 1, true));
    EXPECT_EQ(Get<NetworkView>("B").id(), 1002);

    // So many lives need more ids than there are positive numbers below 10,000, so ids must be
    // reused, but neither the one just given up nor 1002, which B still holds.
    for (int life = 0; life < 10'000; ++life) {
        const int former = view.id();
        view.node().SetActive(false);
        ASSERT_EQ(view.id(), former);
        view.node().SetActive(true);
        ASSERT_THAT(view.id(), testing::AllOf(testing::Ne(former), testing::Ne(1002), testing::Lt(10'000)));
    }
}

TEST_F(NetworkTest, ListenersHearInTheirOrderWhateverOneOfThemThrows) {
    RoomMember master = Enter();
    JoinRoom();
    AddWitness("first")->throws = true;
    AddWitness("off")->SetEnabled(false);
    AddWitness("second");
    network().SetTagObject(1, Node::Create("Ace"));
    // Event 7 comes from the master and passes. Event 8 is raised by this game, which is not yet
    // master, and never reaches the journal.
    network().SetEventCheck([](const NetworkEvent& event) { return event.fromMaster; });

    master.Send(net::Raise{7});
    network().Raise(8, {});
    master.Close();
    RunFrames();
    // Every listener hears of one event before any hears of the next, and the disabled one hears
    // nothing.
    EXPECT_THAT(journal, ElementsAre("first heard 7", "second heard 7", "first lost Ace", "second lost Ace",
                                     "first switched", "second switched"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_TRUE(network().isMaster());
    EXPECT_FALSE(network().TagObject(1));

    journal.clear();
    const double time = network().time();
    service.DropAll();
    RunSeconds(1);
    EXPECT_THAT(journal, ElementsAre("first disconnected", "second disconnected"));
    // The network's time runs on without a jump after the connection is lost.
    EXPECT_NEAR(network().time(), time + 1, 1e-6);
}

TEST_F(NetworkTest, CallsAndStreamsNeedTheRightSenderAndShape) {
    RoomMember owner = Enter();
    RoomMember stranger = Enter();
    JoinRoom();
    const Ref<Gauge> gauge = AddGauge(10001);

    owner.Send(net::Call{10001, "Own", {1}});
    stranger.Send(net::Call{10001, "Any", {10}});
    // No view has this id; such a call is dropped without a warning.
    owner.Send(net::Call{10002, "Own", {100}});
    owner.Send(net::Stream{{{10001, {0.5F}}}});
    RunFrames();
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // Five refusals: a call by a non-owner, a float for an int, an unknown name, a stream with one
    // value too many, and a stream from a non-owner.
    stranger.Send(net::Call{10001, "Own", {100}});
    owner.Send(net::Call{10001, "Own", {100.0F}});
    owner.Send(net::Call{10001, "Unknown", {100}});
    owner.Send(net::Stream{{{10001, {0.9F, 0.9F}}}});
    stranger.Send(net::Stream{{{10001, {0.9F}}}});
    RunFrames();
    EXPECT_THAT(TakeWarnings(), SizeIs(5));
    // 1 from the owner and 10 from the stranger; any refused call would have added 100.
    EXPECT_EQ(gauge->total, 11);
    EXPECT_EQ(gauge->level, 0.5F);
}

TEST_F(NetworkTest, StreamsAllItsOwnViewsTenTimesASecondAndTheRoomsOnceItIsMaster) {
    RoomMember master = Enter();
    JoinRoom();
    RoomMember watcher = Enter();
    AddGauge(network().AllocatePlayerViewId())->level = 3;
    AddGauge(15001);
    RunSeconds(2);
    EXPECT_NEAR(watcher.Streams().size(), 20, 1);
    // The game is actor 2, so its first view is 20001. The room's view 15001 is left to the
    // master.
    EXPECT_THAT(watcher.Streams().back().views, ElementsAre(testing::FieldsAre(20001, Payload{3.0F})));

    master.Close();
    RunSeconds(0.2);
    // With actor 1 gone the game is master and streams the room's view as well.
    EXPECT_THAT(watcher.Streams().back().views, SizeIs(2));
}

using OwnServerTest = GameTest;

TEST_F(OwnServerTest, ComesUpWhereNoneAnswersAndServesOthersWhileTheFrameStandsStill) {
    // Port 0 has the system pick a free port. The server is not kept beyond this statement; only
    // its address is.
    const net::Address address = net::RoomServer::Start({"127.0.0.1", 0})->address();
    const Ref<NetworkSettings> settings = Load<NetworkSettings>(NetworkSettings::kName);
    settings->regions.at(0).address = address.Text();
    Service<Network>().Connect();

    RoomMember other(std::make_unique<net::UdpLink>(address), settings->version());
    other.Send(support::JoinOrCreate());
    // No frame is run after Connect, so the server must answer without the game's frames.
    EXPECT_TRUE(Eventually([&] { return other.actor() == 1; }));
}

}  // namespace
}  // namespace engine

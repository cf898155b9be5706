/*
 * Exercises events, timers, pools, registries, spawners and asset loaders together with the
 * engine's nodes and frames. Probes collect what an event passes on, and Element writes its life
 * cycle into a shared trace, so most checks compare an order of calls. The fixture makes Element
 * known and adds the template `thing` before a test begins. Pools and loaders act over several
 * frames, which is why the number of frames run is part of what is tested.
 */
#include "engine/content/scene_loader.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/assets/assets_loaders.h"
#include "foundation/events/vorun_invoker.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/pool/pool2.h"
#include "foundation/registry/registry.h"
#include "foundation/spawners/spawner.h"
#include "support/game_test.h"

namespace VorunGames {
namespace {

using engine::Node;
using engine::Ref;
using testing::ElementsAre;
using testing::HasSubstr;

/// A listener that does something the first time it is called.
class Meddler final : public engine::Object {
public:
    // Must be set before the first raise, since calling an empty function throws.
    std::function<void()> once;

    engine::Listener<int> listener() { return engine::Bind(this, &Meddler::Hear); }

private:
    void Hear() {
        // The action is swapped out before it runs, so a raise from within it comes back here and
        // does nothing instead of recursing without end.
        std::exchange(once, [] {})();
    }
};

// Adds a word to the trace for each pool call it gets. The trace is static, so copies of a
// template write into the same text and their relative order can be seen.
class Element final : public engine::Component, public Pool::IPoolElement {
public:
    static inline std::string trace;

    static void Describe(engine::TypeBuilder<Element>& type) { type.Method("OnDefaults", &Element::OnDefaults); }

    void OnDeploy() override { trace += "deploy "; }
    void OnLifecycleBegin() override { trace += "begin "; }
    void OnDefaults() override { trace += "defaults "; }
    void OnLifecycleComplete() override { trace += "complete "; }
};

class Foundation : public GameTest {
protected:
    Foundation() {
        game().catalog().Add<Element>();
        // The template has one Element on the node and one on its child, which is why the words
        // come in pairs below. The type is registered first, so that the content can name it.
        AddContent("templates/thing.yaml", "{components: [PoolAgent, Element], children: [components: [Element]]}");
        // A static trace outlives a test, so it is emptied here.
        Element::trace.clear();
    }
};

TEST_F(Foundation, ChangesToAnEventWaitForTheOutermostRaise) {
    Utils::VorunEvent<int> event;
    Meddler meddler;
    event.AddListener(meddler.listener());
    Probe<int> leaves(event);
    Probe<int> joins;
    meddler.once = [&] {
        event.RemoveListener(leaves.listener());
        event.AddListener(joins.listener());
        event.RemoveListener(joins.listener());
        event.Invoke(2);
    };
    event.Invoke(1);
    event.Invoke(3);
    // The inner raise finishes before the outer one goes on, hence 2 before 1, and the removal
    // does not yet hold for either.
    EXPECT_THAT(leaves.values(), ElementsAre(2, 1));
    // The addition takes effect after the outer raise. The removal asked for right after it does
    // not undo it, as the listener had not joined yet, so 3 is heard.
    EXPECT_THAT(joins.values(), ElementsAre(3));
}

TEST_F(Foundation, AnEventThatThrewAppliesItsChangesAfterTheNextRaise) {
    Utils::VorunEvent<int> event;
    Meddler meddler;
    meddler.once = [] { engine::Fail("on purpose"); };
    event.AddListener(meddler.listener());
    EXPECT_THROW(event.Invoke(1), engine::Error);
    const Probe<int> late(event);
    event.Invoke(2);
    event.Invoke(3);
    // The listener is added after the failed raise, yet its joining waits until the next raise is
    // over, so it misses 2.
    EXPECT_THAT(late.values(), ElementsAre(3));
}

TEST_F(Foundation, ATimerCompletesAtItsEndAndATickerMakesUpNoLateTick) {
    Utils::VorunTimer timer;
    const Probe<float> completed(timer.onComplete);
    timer.Start(4, 10);
    timer.Update(11);
    // Started at 10 with a length of 4, the timer has run a quarter at 11 and has 3 to go.
    EXPECT_EQ(std::tuple(timer.Progress(), timer.Remaining(), completed.count()), std::tuple(0.25F, 3.0F, 0));
    timer.Update(14);
    timer.Update(15);
    // It completes at exactly 14, and the update at 15 does not announce it again.
    EXPECT_THAT(completed.values(), ElementsAre(4));

    Utils::VorunInvoker ticker;
    const Probe<> ticks(ticker.onInvoke);
    ticker.Start(1);
    RunSeconds(5);
    // Five seconds pass without an update. The first one afterwards ticks once for them all and
    // the second finds nothing due.
    ticker.Update();
    ticker.Update();
    EXPECT_EQ(ticks.count(), 1);
}

TEST_F(Foundation, APooledCopyIsDeployedOnceAndComesBackAfterTwoLateFrames) {
    const auto pools = Load<Pool::PoolsManager>("pools");
    const Node& thing = *Load<Node>("thing");
    const Ref<Node> copy = pools->Take(thing);
    const Ref<Node> parent = Node::Create("parent");
    copy->SetParent(parent);
    copy->SetActive(true);
    parent->SetActive(false);
    // A stage is finished for both Elements before the next begins, so a component may rely on the
    // earlier stages of its relatives.
    EXPECT_EQ(Element::trace, "deploy deploy begin begin defaults defaults complete complete ");

    RunFrames();
    // Hiding the parent is enough to send the copy home: after one frame it has been detached and
    // switched off.
    EXPECT_FALSE(copy->parent() || copy->activeSelf());
    // It is not yet on offer, though, so the pool hands out another copy; after one more frame the
    // first is back.
    EXPECT_NE(Ref<Node>(pools->Take(thing)), copy);
    RunFrames();
    EXPECT_EQ(Ref<Node>(pools->Take(thing)), copy);
}

TEST_F(Foundation, PoolsPassOverDestroyedCopiesAndStartAfreshWithEachScene) {
    AddContent("scenes/empty.yaml", "nodes: []");
    const auto pools = Load<Pool2::Pools2Manager>("pools2");
    // Here the original is an inactive node of the scene and not a template.
    const Node& thing = *Place("[{active: false, components: [Element]}]");
    const Ref<Node> first = pools->Get(thing, 1);
    first->SetActive(true);
    first->SetActive(false);
    // These pools give the copy its defaults but none of the deploying or life cycle calls that
    // the other kind makes.
    EXPECT_EQ(Element::trace, "defaults ");
    EXPECT_EQ(pools->Get(thing, 1), first);

    // The second Get took the copy out again, so it has to be switched on and off once more to be
    // back in the pool when it is destroyed.
    first->SetActive(true);
    first->SetActive(false);
    engine::Destroy(first);
    RunFrames();
    // The pool's entry is now a dead node; it must be passed over and a living copy made.
    EXPECT_TRUE(pools->Get(thing, 1));

    engine::Service<engine::SceneLoader>().Load("empty", engine::SceneMode::Single);
    RunFrames();
    // The scene change has taken the old original with it, so a template serves as the original,
    // while the pool asset is still the one loaded at the start.
    EXPECT_TRUE(pools->Get(*Load<Node>("thing"), 1));
}

TEST_F(Foundation, ARegistryKeepsItsOrderAndEachAgentItsRule) {
    const auto registry = Load<Registry::Registry>("vehicles");
    Place(R"([{name: a, components: [RegistryAgent: {registry: vehicles}]},
              {name: b, components: [RegistryAgent: {registry: vehicles, lifecycle: destroying}]},
              {name: c, components: [RegistryAgent: {registry: vehicles, lifecycle: permanent}]}])");
    const std::vector<Ref<Node>> nodes{NodeNamed("a"), NodeNamed("b"), NodeNamed("c")};
    for (const Ref<Node>& node : nodes) {
        node->SetActive(false);
        node->SetActive(true);
    }
    // The first agent leaves the registry when it is disabled and joins again at the end. The
    // other two keep their entries through that, so they move ahead of it.
    EXPECT_THAT(registry->collection.Values(), ElementsAre(nodes[1], nodes[2], nodes[0]));
    // An id that is already registered is refused, and further down so is the removal of one that
    // is no longer there.
    EXPECT_THROW(registry->Add(nodes[0], nodes[0].instanceId()), engine::Error);
    game().world().ClearScene();
    // Clearing the scene removes the first two agents' entries, while the permanent one outlasts
    // its node.
    EXPECT_THAT(registry->collection.Values(), ElementsAre(nodes[2]));
    EXPECT_THROW(registry->Remove(nodes[0].instanceId()), engine::Error);
}

TEST_F(Foundation, ASpawnerAnnouncesItsCopyBeforeThatWakes) {
    // The spawner is disabled so that copies come from the explicit calls below and not from
    // itself.
    const auto spawner =
        Place("[{position: [1, 2, 3], components: [VorunGames.Spawners.Spawner: {enabled: false, original: thing}]}]")
            ->Find<Spawners::Spawner>();
    const Probe<Ref<Node>> spawned(spawner->onSpawn());
    const Probe<Ref<Node>> activated(spawner->onActivate());
    const Ref<Node> copy = spawner->Spawn(false);
    // The copy has been announced but is still asleep: no activation and an empty trace. Listeners
    // thus get to it before its components run.
    EXPECT_EQ(std::tuple(spawned.count(), activated.count(), Element::trace), std::tuple(1, 0, ""));
    spawner->Activate(copy);
    EXPECT_TRUE(copy->activeInHierarchy() && !copy->parent() && activated.count() == 1);
    // The copy has no parent, so it takes the spawner's place in the world.
    EXPECT_EQ(copy->position(), engine::Vec3(1, 2, 3));
}

TEST_F(Foundation, LoadedAssetsReachTheirUsersWhicheverComesFirst) {
    // The materials are added before the template that names them.
    AddContent("assets/Hull_Main.yaml", "type: Material");
    AddContent("assets/Glass.yaml", "type: Material");
    AddContent("templates/painted.yaml", "components: [MeshRenderer: {materials: [Glass, Hull_Main]}]");
    // Two loads run side by side: the top brings in the painted template to be spawned, and the
    // child a material for it. Either may arrive first.
    const Ref<Node> top = Place(R"(
  - components: [PoolAgent, AddressableAssetsLoader: {addresses: [painted]}, AddressablePoolSpawner: {poolsManager: pools}]
    children: [components: [AddressableAssetsLoader: {addresses: [bench-paint]}, MaterialSpawner: {replace: Hull}]])");
    RunFrames();
    const auto& materials = top->FindInChildren<engine::MeshRenderer>()->materials;
    // The material whose name contains Hull is exchanged for the loaded one, and Glass stays where
    // it was.
    EXPECT_EQ(materials.at(0)->name() + " " + materials.at(1)->name(), "Glass bench-paint");

    top->SetActive(false);
    // Two frames let the pooled copy go home, so showing the top again must give one renderer and
    // not a second beside the first. The materials reference above is not used after this point.
    RunFrames(2);
    top->SetActive(true);
    EXPECT_EQ(top->FindAllInChildren<engine::MeshRenderer>().size(), 1);
}

TEST_F(Foundation, ALoaderAnnouncesNoFailureAndKeepsOnlyItsLatestLoad) {
    const auto loader =
        Place("[components: [AddressableAssetsLoader]]")->Find<AssetsManagement::AdressableAssetsLoader>();
    const Probe<AssetsManagement::Assets> announced(loader->onAssets());
    const auto& store = engine::Service<engine::AssetStore>();
    loader->LoadAssets({"absent"});
    RunFrames();
    // A failed load leaves the loader unloaded and silent to its listeners; the failure shows up
    // in the log, with the address in quotes.
    EXPECT_FALSE(loader->IsLoaded() || announced.count() > 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"absent\"")));

    loader->LoadAssets({"pools"});
    loader->LoadAssets({"thing"});
    RunFrames();
    // Both requests lead to an announcement, but one asset is held in the end, the one asked for
    // last.
    EXPECT_EQ(std::tuple(announced.count(), loader->Current().at(0)->name(), store.heldCount()),
              std::tuple(2, "thing", 1));

    loader->LoadAssets({"pools"});
    // The scene goes while a load is under way, and nothing may stay held on behalf of the
    // destroyed loader.
    game().world().ClearScene();
    EXPECT_EQ(store.heldCount(), 0);
}

}  // namespace
}  // namespace VorunGames

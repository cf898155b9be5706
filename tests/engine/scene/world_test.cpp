/*
 * Pins down the life of nodes, components and routines by having them write to one shared trace,
 * which the tests compare with the exact order they expect. Tracer records its hooks and Actor how
 * far its routines got; both can run a test's own function midway, to change the scene while the
 * engine is walking it. A test sets up its objects, often empties the trace, runs frames and then
 * reads what was added. Lookups, transforms and signals are checked directly.
 */
#include "support/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Outlives each test, so the fixture clears it before a test begins.
std::vector<std::string> g_trace;

/// Writes down its hooks, and does `act` in the one named `actIn`.
class Tracer : public Component {
public:
    std::string actIn;
    // Must be set whenever `actIn` names a hook, since calling an empty std::function throws.
    std::function<void()> act;

    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const std::string& hook) {
        // Written before `act` runs, so whatever `act` causes appears after the hook that caused
        // it.
        g_trace.push_back(name() + " " + hook);
        if (hook == actIn) {
            act();
        }
    }
};

class Early final : public Tracer {
public:
    static void Describe(TypeBuilder<Early>& type) { type.ExecutionOrder(-1); }
};

/// A step, and an owner of routines, that writes down how far it got.
class Actor final : public Component, public Step {
public:
    std::function<void()> act = [] {};

    // The note is taken by value because the coroutine keeps its own copy while suspended; a
    // reference to a caller's temporary would dangle by the time it is written.
    Routine Run(Wait wait, std::string note) {
        co_yield wait;
        act();
        g_trace.push_back(note);
        co_yield NextFrame();
        g_trace.push_back(note + " again");
    }

private:
    Routine Process() override {
        g_trace.push_back("begin");
        co_yield Seconds(1);
        act();
        g_trace.push_back("end");
    }
};

class Scene : public GameTest {
protected:
    Scene() {
        game().catalog().Add<Tracer, Early, Actor>();
        g_trace.clear();
    }

    // Hands over the trace and leaves it empty; called for its effect alone, it drops what the
    // setup wrote.
    static std::vector<std::string> Trace() { return std::exchange(g_trace, {}); }
    static Ref<Actor> NewActor() { return Node::Create("actor")->Add<Actor>(); }
};

TEST_F(Scene, AllAreCreatedBeforeAnyIsEnabled) {
    Place(
        "[{name: a, components: [Tracer], children: [{name: off, active: false, components: [Early]}]},"
        " {name: b, components: [Tracer: {enabled: false}]}, {name: c, components: [Early]}]");
    // Early's order of -1 puts c first. The component on the inactive node is not even created,
    // while b's disabled one is created but not enabled.
    EXPECT_THAT(Trace(), ElementsAre("c created", "a created", "b created", "c enabled", "a enabled"));
    NodeNamed("a").SetActive(false);
    NodeNamed("b").SetActive(false);
    NodeNamed("a").SetActive(true);
    EXPECT_THAT(Trace(), ElementsAre("a disabled", "a enabled"));
}

TEST_F(Scene, TheFrameKeepsItsOrder) {
    Place("[{name: a, components: [Tracer]}, {name: b, components: [Early]}]");
    const Ref<Actor> actor = NewActor();
    actor->StartRoutine(actor->Run(EndOfFrame(), "end of frame"));
    actor->StartRoutine(actor->Run(NextFrame(), "routine"));
    actor->StartRoutine(actor->Run(NextPhysicsStep(), "step routine"));
    // Shared by all three routines. The one resumed after the physics step finds "a step" last in
    // the trace and must see the step's 0.02; the others must see the frame's 0.03.
    actor->act = [] { EXPECT_FLOAT_EQ(Clock::Delta(), g_trace.back() == "a step" ? 0.02F : 0.03F); };
    // Destruction waits for the end of the frame, so a still takes part in every phase below.
    Destroy(NodeNamed("a"));
    Trace();
    game().RunFrame(0.03);
    EXPECT_THAT(Trace(), ElementsAre("b started", "a started", "b step", "a step", "step routine", "b frame", "a frame",
                                     "routine", "b late", "a late", "end of frame", "a disabled", "a destroyed"));
    actor->StopAllRoutines();
    game().RunFrame(5);
    // A frame of 5 seconds moves the clock by only a third of a second.
    EXPECT_NEAR(Clock::Now(), 0.03 + 1.0 / 3, 1e-6);
}

TEST_F(Scene, PartnersOutliveEachOthersDestructionHooks) {
    const Ref<Node> a = Place("[{name: a, components: [Tracer], children: [{name: b, components: [Tracer]}]}]");
    const Ref<Tracer> first = a->Find<Tracer>();
    const Ref<Tracer> kept = first;
    Get<Tracer>("b").actIn = "destroyed";
    Get<Tracer>("b").act = [&] { g_trace.push_back("b sees " + first->name()); };
    Trace();
    game().world().DestroyNow(std::array{Ref<Object>(a)});
    EXPECT_THAT(Trace(), ElementsAre("a disabled", "b disabled", "a destroyed", "b destroyed", "b sees a"));
    // A new object made after the destruction must not bring the old references back to life.
    Node::Create("takes the slot")->Add<Actor>();
    EXPECT_FALSE(first);
    // A dead reference equals its copies and nullptr, yet differs from one that never pointed at
    // anything.
    EXPECT_TRUE(first == kept && first == nullptr && first != Ref<Tracer>());
    EXPECT_THROW(first->name(), Error);
}

TEST_F(Scene, APhaseSurvivesThrowsAndChangesInItsMidst) {
    Place("[{name: a, components: [Tracer]}, {name: b, components: [Tracer]}, {name: c, components: [Tracer]}]");
    // Gets the "started" hooks out of the way; a frame of no length brings no physics step either.
    game().RunFrame(0);
    Get<Tracer>("a").actIn = "frame";
    Get<Tracer>("a").act = [] {
        NodeNamed("b").SetActive(false);
        Destroy(NodeNamed("a"));
        Node::Create("new")->Add<Early>();
        Fail("on purpose");
    };
    Trace();
    game().RunFrame(0);
    // b loses its frame hook, c keeps its own despite the throw, and the newcomer starts only
    // after the frame phase, in time for the late one.
    EXPECT_THAT(Trace(), ElementsAre("a frame", "b disabled", "new created", "new enabled", "c frame", "new started",
                                     "new late", "a late", "c late", "a disabled", "a destroyed"));
    EXPECT_THAT(TakeErrors(), ElementsAre("on purpose"));
}

TEST_F(Scene, LookUpsPassOverInactiveNodesButNotTheOneAsked) {
    Place(
        "[{name: top, components: [Actor], children: [{name: off, active: false, components: [Actor, Tracer],"
        " children: [{name: leaf}]}]}]");
    EXPECT_FALSE(NodeNamed("top").FindInChildren<Tracer>());
    EXPECT_TRUE(NodeNamed("top").FindInChildren<Tracer>(Search::IncludeInactive));
    EXPECT_TRUE(NodeNamed("off").FindInChildren<Tracer>());
    // The nearest Step above leaf is on the inactive node, so the search goes on to top.
    EXPECT_EQ(NodeNamed("leaf").FindInParents<Step>().object()->name(), "top");
    EXPECT_EQ(NodeNamed("leaf").FindInParents<Step>(Search::IncludeInactive).object()->name(), "off");
}

TEST_F(Scene, TransformsFollowTheirParents) {
    Place(
        "[{name: top, position: [10, 0, 0], rotation: [0, 90, 0], scale: 2, children: [{name: leaf,"
        " position: [0, 0, 1]}]}]");
    Node& leaf = NodeNamed("leaf");
    // The quarter turn sends leaf's z offset along x and the scale doubles it: 10 + 2 · 1 = 12.
    EXPECT_LT(glm::distance(leaf.position(), Vec3(12, 0, 0)), 1e-4);
    NodeNamed("top").SetPosition({});
    leaf.SetParent(nullptr);
    // Leaving the parent keeps the place in the world, (2, 0, 0), and the doubled scale, so one
    // unit forward ends at x = 4.
    EXPECT_LT(glm::distance(leaf.PointToWorld(kForward), Vec3(4, 0, 0)), 1e-4);
    EXPECT_THROW(leaf.SetParent(leaf), Error);
}

TEST_F(Scene, ASignalRaisesOverASnapshotAndSkipsTheDead) {
    Signal<int> signal;
    Probe<int> stays(signal);
    signal.AddListener(stays.listener());
    std::make_unique<Probe<int>>(signal).reset();
    signal.Invoke(1);
    signal.RemoveListener(stays.listener());
    signal.Invoke(2);
    EXPECT_THAT(stays.values(), ElementsAre(1));
}

TEST_F(Scene, AYieldedStepStartsAndHandsBackWithinTheFrame) {
    const Ref<Actor> actor = NewActor();
    actor->StartRoutine(actor->Run(NewActor(), "parent"));
    EXPECT_THAT(Trace(), ElementsAre("begin"));
    // Disabling the component, unlike deactivating its node, does not end its routines.
    actor->SetEnabled(false);
    RunFrames(59);
    EXPECT_THAT(Trace(), ElementsAre());
    RunFrames(1);
    EXPECT_THAT(Trace(), ElementsAre("end", "parent"));
}

TEST_F(Scene, ARoutineEndsWithItsNodeOrWithTheObjectItRunsOn) {
    const Ref<Actor> runner = NewActor();
    const Ref<Actor> doomed = NewActor();
    const Ref<Actor> hidden = NewActor();
    doomed->StartRoutine(doomed->Run(Seconds(1), "own"));
    // The lent routine belongs to doomed but runs on runner. Once doomed is gone it ends without
    // writing "lent", and runner's own routine carries on.
    runner->StartRoutine(runner->Run(doomed->Run(Seconds(1), "lent"), "runner"));
    hidden->StartRoutine(hidden->Run(Seconds(1), "hidden"));
    Destroy(doomed);
    hidden->node().SetActive(false);
    hidden->StartRoutine(hidden->Run(Seconds(1), "refused"));
    // Reactivating the node does not revive the routine that ended when it was deactivated.
    hidden->node().SetActive(true);
    RunSeconds(2);
    EXPECT_THAT(Trace(), ElementsAre("runner", "runner again"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not active")));
}

TEST_F(Scene, ARoutineMayStopItselfAndAStepRestartItself) {
    const Ref<Actor> actor = NewActor();
    // Stopping takes hold at the next yield: the note after `act` is still written, but "again"
    // never is.
    actor->act = [&] { actor->StopAllRoutines(); };
    actor->StartRoutine(actor->Run(NextFrame(), "last words"));
    RunFrames(3);
    EXPECT_THAT(Trace(), ElementsAre("last words"));

    int restarts = 1;
    actor->act = [&] {
        if (restarts-- > 0) {
            // Without the reset, the step would resume where it was stopped. The new run writes
            // its "begin" inside `act`, before the old one reaches "end", hence two of each in a
            // row.
            actor->ResetProcess();
            actor->StopAllRoutines();
            actor->StartRoutine(actor);
        }
    };
    actor->StartRoutine(actor);
    RunSeconds(3);
    EXPECT_THAT(Trace(), ElementsAre("begin", "begin", "end", "end"));
}

TEST_F(Scene, AnAbandonedStepResumesAndAFailedOneLetsItsRunnerGoOn) {
    const Ref<Actor> runner = NewActor();
    const Ref<Actor> step = NewActor();
    runner->StartRoutine(step);
    runner->StopAllRoutines();
    RunSeconds(2);
    // The step's second ran out while it was abandoned, so it writes "end" at once, with no
    // further frame and no second "begin".
    runner->StartRoutine(step);
    EXPECT_THAT(Trace(), ElementsAre("begin", "end"));

    step->act = [] { Fail("on purpose"); };
    runner->StartRoutine(runner->Run(step, "runner"));
    RunSeconds(1);
    EXPECT_THAT(Trace(), ElementsAre("begin", "runner"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Step \"actor\" failed: on purpose"));
}

}  // namespace
}  // namespace engine

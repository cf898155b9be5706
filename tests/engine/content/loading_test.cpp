/*
 * Loads templates, scenes, assets and settings from small texts and checks the objects that come
 * out, the errors, and what stays alive afterwards. Widget has a field for each kind of value the
 * tests need, and the Loading fixture registers it with Shared and adds the template `pair` that
 * many texts build on. Scene and store loads are only asked for at first: they finish when a frame
 * runs, or on Complete for the store. The settings test builds its own Settings objects and runs
 * their end-of-frame stage by hand, since that is when they write.
 */
#include <fstream>

#include "engine/content/asset_store.h"
#include "engine/content/locale.h"
#include "engine/content/scene_loader.h"
#include "engine/content/settings.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Shared final : public Asset {
public:
    int number = 0;
    Ref<Node> model;

    // Content can set a field only by a name given here; another name is an error that carries the
    // line.
    static void Describe(TypeBuilder<Shared>& type) {
        type.Field("number", &Shared::number).Field("model", &Shared::model);
    }
};

class Widget final : public Component {
public:
    enum class Mode { off, on };
    // The names stand in the order of the enumerators, so a new mode has to be added at the same
    // place in both.
    friend auto EnumNames(Mode /*mode*/) { return std::array{"off", "on"}; }

    int number = 0;
    Mode mode = Mode::off;
    Term term;
    Ref<Widget> partner;
    Ref<Shared> shared;
    std::vector<Ref<Node>> nodes;
    Signal<int> fired;

    static void Describe(TypeBuilder<Widget>& type) {
        type.Field("number", &Widget::number)
            .Field("mode", &Widget::mode)
            .Field("term", &Widget::term)
            .Field("partner", &Widget::partner)
            .Field("shared", &Widget::shared)
            .Field("nodes", &Widget::nodes)
            .Field("fired", &Widget::fired)
            .Method("Add", &Widget::Add)
            .Method("Adopt", &Widget::Adopt);
    }

    // Called from content through `fired`: it takes the number the signal was invoked with, unless
    // the entry gives its own under `with`.
    void Add(int amount) { number += amount; }
    void Adopt(const Ref<Widget>& other) { partner = other; }
};

class Loading : public GameTest {
protected:
    Loading() {
        // The types have to be registered before a text that names them is loaded.
        game().catalog().Add<Widget, Shared>();
        AddContent("templates/pair.yaml", R"(
components: [Widget: {number: 1, mode: on, partner: Inner}]
children:
  - {name: Frame, children: [{name: Inner, components: [Widget: {number: 2}]}]}
  - name: Spare)");
    }
};

TEST_F(Loading, ANodeOverridesItsTemplate) {
    const Ref<Node> node = Place(R"(
  - template: pair
    without: [Spare]
    components: [Widget: {number: 5, shared: {number: 9}}]
    children: [{name: Frame/Inner, position: [1, 2, 3]}, {name: Extra}])");
    const Widget& widget = *node->Find<Widget>();
    // The node's own fields win and the rest comes from the template: number is 5 instead of 1,
    // while mode stays on.
    EXPECT_EQ(std::tuple(widget.number, widget.mode, widget.shared->number), std::tuple(5, Widget::Mode::on, 9));
    // The path Frame/Inner reaches into the template and changes the node there instead of adding
    // one, so the partner reference leads to the moved node.
    EXPECT_EQ(widget.partner->node().position(), Vec3(1, 2, 3));
    EXPECT_EQ(widget.partner->name(), "Inner");
    // Frame is left after `without` takes Spare away, and Extra follows it.
    ASSERT_EQ(node->childCount(), 2);
    EXPECT_EQ(node->child(1).name(), "Extra");
}

TEST_F(Loading, ACloneRepointsOnlyWhatLiesInsideIt) {
    const Ref<Node> original = Place(R"(
  - template: pair
    components:
      - Widget:
          nodes: [Spare, Outside]
          fired:
            - {on: Inner, call: Widget.Add}
            - {on: Inner, call: Widget.Adopt, with: .}
            - {on: Outside, call: Widget.Add, with: 100}
            - {on: Spare, set: active, to: false}
  - {name: Outside, components: [Widget]})");
    // A listener added in code belongs to the original's signal and must not come along with the
    // copy.
    const Probe<int> listener(original->Find<Widget>()->fired);
    original->Find<Widget>()->number = 7;
    const Ref<Node> copy = Clone(*original);
    const Ref<Widget> widget = copy->Find<Widget>();
    // The first entry has no `with`, so it passes on the 10 and Inner goes from 2 to 12. The
    // second hands over the copy's own widget, the third adds 100 to Outside, and the last
    // switches the copy's Spare off.
    widget->fired.Invoke(10);

    EXPECT_EQ(widget->number, 7);
    EXPECT_THAT(widget->nodes, ElementsAre(copy->FindChild("Spare"), Ref<Node>(NodeNamed("Outside"))));
    EXPECT_EQ(widget->partner->number, 12);
    EXPECT_EQ(widget->partner->partner, widget);
    EXPECT_FALSE(widget->nodes[0]->activeSelf());
    EXPECT_EQ(Get<Widget>("Outside").number, 100);
    // The original's Inner still has 2, so the calls went to the copy alone.
    EXPECT_EQ(original->Find<Widget>()->partner->number, 2);
    EXPECT_EQ(listener.count(), 0);
}

TEST_F(Loading, AMistakeNamesItsLineAndLeavesNothingBehind) {
    // The faulty template refers to this asset, which refers to `pair` in turn, so a failed load
    // has other objects to let go of as well.
    AddContent("assets/fine.yaml", "{type: Shared, model: pair}");
    const std::vector<std::pair<std::string, std::string>> mistakes{
        {"{components: [Nothing]}", "no type"},
        {"{components: [Shared]}", "not a component"},
        {"{components: [Widget: {colour: 1}]}", "no field"},
        {"{components: [Widget: {number: 1.5}]}", "whole number"},
        {"{components: [Widget: {mode: dim}]}", "none of: off, on"},
        {"{components: [Widget: {term: no-such-term}]}", "no term"},
        {"{components: [Widget: {partner: Nobody}]}", "no node"},
        {"{components: [Widget: {fired: [{call: Widget.Explode}]}]}", "no method"},
        {"{components: [Widget: {fired: [{call: Widget.Adopt}]}]}", "other arguments"},
        {"{layer: Basement}", "no layer"},
        {"{template: bad}", "holds itself"},
        {"{name: a, name: b}", "twice"},
        {"&loop {children: [*loop]}", "too deeply"},
        {std::string(900, '[') + std::string(900, ']'), ""},
        {"{name: a]}", ""}};
    const std::size_t objects = LiveObjectCount();
    for (const auto& [node, problem] : mistakes) {
        const auto load = [&, &node = node] {
            AddContent("templates/bad.yaml", "components: [Widget: {shared: fine}]\nchildren: [" + node + "]");
            Load<Node>("bad");
        };
        // An empty problem matches any message, so for the last two entries only the file and line
        // are checked.
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.yaml:2"), HasSubstr(problem))));
        EXPECT_EQ(LiveObjectCount(), objects) << node;
    }
}

TEST_F(Loading, AHeldSceneKeepsThoseBehindItWaiting) {
    AddContent("scenes/one.yaml", "nodes: [name: One]");
    AddContent("scenes/two.yaml", "nodes: [name: Two]");
    const Ref<Node> old = Node::Create("Old");
    const Ref<Node> kept = Node::Create("Kept");
    kept->KeepAcrossScenes();
    auto& scenes = Service<SceneLoader>();
    const Probe<> changed(scenes.onActiveSceneChanged);
    const std::shared_ptr<SceneLoad> load = scenes.Load("one", SceneMode::Single);
    // Set before a frame has run, so the scene cannot come in first. Its progress then stops at
    // 0.9, and `two` waits behind it although nothing holds that one back.
    load->allowActivation = false;
    scenes.Load("two", SceneMode::Additive);
    RunFrames(3);
    EXPECT_EQ(load->progress(), 0.9F);
    EXPECT_TRUE(old && scenes.loadedScenes().empty());

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done() && kept && !old && NodeNamed("Two").activeInHierarchy());
    EXPECT_THAT(scenes.loadedScenes(), ElementsAre("one", "two"));
    // Only the single load changes the active scene; the additive one joins it.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_THROW(scenes.Load("../one", SceneMode::Single), ContentError);
}

// On a real clock the frame that brings a scene in is long, and the next would count all of it.
TEST_F(Loading, TheFrameAfterASceneComesInCountsNoLongerThanTheOneBefore) {
    AddContent("scenes/one.yaml", "nodes: [name: One]");
    game().RunFrame(0.02);
    Service<SceneLoader>().Load("one", SceneMode::Single);
    game().RunFrame(0.02);
    // The frame before brought the scene in and counted 0.02, so this one is cut from 0.3 to 0.02.
    // The next counts in full.
    game().RunFrame(0.3);
    EXPECT_FLOAT_EQ(Clock::Delta(), 0.02F);
    game().RunFrame(0.3);
    EXPECT_FLOAT_EQ(Clock::Delta(), 0.3F);
}

TEST_F(Loading, TheStoreLoadsLaterOrOnRequestAndNamesAKeyThatFails) {
    auto& store = Service<AssetStore>();
    auto later = store.Load({"pair", "pair"});
    auto now = store.Load({"pair", "absent"});
    // Finishes this request at once and leaves the earlier one waiting for its frame.
    now->Complete();
    EXPECT_TRUE(now->failed() && now->assets().empty() && !later->done());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"absent\"")));
    RunFrames();
    // A key asked for twice gives one asset.
    EXPECT_THAT(later->assets(), ElementsAre(Ref<Object>(Load<Node>("pair"))));
    later.reset();
    EXPECT_EQ(store.heldCount(), 1);
}

TEST_F(Loading, SettingsSurviveARestartADamagedFileAndAnUnwritablePlace) {
    const TemporaryFolder folder;
    // The folder `deep` does not exist yet, so saving has to create it.
    const std::filesystem::path file = folder / "deep/settings.json";
    Settings first(file);
    first.SetInt("count", 3);
    // A text made of digits has to come back as a text, not as a number.
    first.SetString("text", "7");
    first.Run(Stage::EndOfFrame);
    EXPECT_EQ(Settings(file).GetInt("count"), 3);
    EXPECT_EQ(Settings(file).GetString("text"), "7");

    std::ofstream(file) << R"({"count": 3, "te)";
    EXPECT_FALSE(Settings(file).Has("count"));
    EXPECT_TRUE(exists(folder / "deep/settings.json.damaged"));
    EXPECT_EQ(TakeWarnings().size(), 1);

    // A path below a plain file cannot be created by any user, so this fails even for root.
    Settings stuck(folder / "deep/settings.json.damaged/below-a-file");
    for (const int value : {1, 2}) {
        stuck.SetInt("count", value);
        stuck.Run(Stage::EndOfFrame);
    }
    EXPECT_EQ(stuck.GetInt("count"), 2);
    // Two failed writes give one warning, and the value stays in memory.
    EXPECT_EQ(TakeWarnings().size(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Plays keyed clips and animators driven by parameters on small scenes written in YAML, and checks
 * what they do to the nodes. kPanel serves the tests of the clip player and kMarker those of the
 * animator, and the expected numbers follow from the keys written in them. A test starts a clip or
 * sets parameters, lets time pass with RunSeconds or RunFrames, and then reads the node. The last
 * test places faulty components and checks the errors.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/render/light.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using AnimationTest = GameTest;

// A key before the colon names a child, and one without it belongs to the panel itself. Show takes
// one second, with position.x rising evenly to 10. Hide has a single value and a call at 0.2 that
// starts Show.
constexpr const char* kPanel = R"(
- name: Panel
  position: [1, 2, 3]
  components:
    - ClipPlayer:
        clips:
          - name: Show
            keys:
              position.x: [[0, 0], [1, 10]]
              Lamp:scale: [[0, 0], [1, [2, 4, 6], in]]
              Lamp:Light.color: [[0, "#000000"], [1, "#ff0000"]]
              Lamp:active: [[0, false], [0.75, true]]
          - {name: Hide, keys: {position.x: -1}, calls: [[0.2, {call: ClipPlayer.PlayClip, with: Show}]]}
  children:
    - {name: Lamp, components: [Light]}
)";

TEST_F(AnimationTest, AClipKeysFieldsAndChannelsAndEndsOnItsLastKey) {
    const Ref<Node> panel = Place(kPanel);
    auto& player = Get<ClipPlayer>("Panel");
    const Node& lamp = NodeNamed("Lamp");
    EXPECT_THAT(player.ClipNames(), ElementsAre("Show", "Hide"));

    // Without a name, the first clip plays. Its first key applies at once, before a frame has run,
    // and y and z, which have no keys, stay as they were.
    player.Play();
    EXPECT_EQ(panel->localPosition(), Vec3(0, 2, 3));
    RunSeconds(0.5);
    EXPECT_NEAR(panel->localPosition().x, 5, 1e-3);
    // The "in" easing is a square: 4 * 0.5 * 0.5 = 1, where an even rise would give 2.
    EXPECT_NEAR(lamp.localScale().y, 1, 1e-3);
    EXPECT_NEAR(lamp.Find<Light>()->color.r, 0.5, 1e-3);
    // A switch does not blend but waits for its key at 0.75.
    EXPECT_FALSE(lamp.activeSelf());
    EXPECT_TRUE(player.isPlaying());

    // In all 1.05 seconds, a little past the end, and still the last keys hold exactly.
    RunSeconds(0.55);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(lamp.localScale(), Vec3(2, 4, 6));
    EXPECT_TRUE(lamp.activeSelf());
    EXPECT_THROW(player.PlayClip("Spin"), Error);
}

TEST_F(AnimationTest, DisablingPausesDeactivatingStopsAndACloneMovesItself) {
    const Ref<Node> original = Place(kPanel);
    const Ref<Node> panel = Clone(*original, nullptr);
    // Original and clone have the same name, so the player is looked up from the clone's own node.
    const Ref<ClipPlayer> player = panel->Find<ClipPlayer>();
    player->Play();
    RunSeconds(0.2);
    player->SetEnabled(false);
    RunSeconds(2);
    player->SetEnabled(true);
    RunSeconds(0.2);
    // Only the 0.2 seconds before and after the pause count, which makes 0.4 of the way to 10. The
    // original is still where it was placed, so the clone's clip moves the clone.
    EXPECT_NEAR(panel->localPosition().x, 4, 1e-3);
    EXPECT_EQ(original->localPosition().x, 1);

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(AnimationTest, TimedCallsRunOncePerRoundAndMayChangeTheClip) {
    const Ref<Node> panel = Place(kPanel);
    Get<ClipPlayer>("Panel").PlayClip("Hide");
    RunSeconds(0.7);
    // Hide hands over to Show at 0.2, and the 0.5 seconds left bring x to 5. The tolerance leaves
    // room for the handover falling on a frame.
    EXPECT_NEAR(panel->localPosition().x, 5, 0.2);

    Place(R"(
- name: Beacon
  components:
    - ParticleSystem: {startLifetime: 100}
    - ClipPlayer: {playOnEnable: true, clips: [{loop: true, length: 0.5, calls: [[0, {call: ParticleSystem.Emit, with: 1}]]}]}
)");
    RunSeconds(1.75);
    // The calls come at 0, 0.5, 1 and 1.5 seconds. The long lifetime keeps all four particles
    // there to be counted.
    EXPECT_EQ(Get<ParticleSystem>("Beacon").particleCount(), 4);
}

// Each layer moves an axis of its own, so one position shows all three: x fades between two
// states, y reacts to triggers, and z takes its time from Blend.
constexpr const char* kMarker = R"(
- name: Marker
  components:
    - Animator:
        parameters: {Show: false, Blend: 0, Mark: trigger, Calm: trigger}
        layers:
          - - {name: Hidden, when: not Show, fade: 0.5, clip: {keys: {position.x: 0}}}
            - {name: Shown, when: Show, fade: 0.5, clip: {keys: {position.x: 10}}}
          - - {name: Idle, when: Calm, clip: {keys: {position.y: 0}}}
            - {name: Flash, when: [Mark, Blend < 0.9], then: Idle, clip: {keys: {position.y: [[0, 1], [1, 2]]}}}
          - - {time: Blend, clip: {keys: {position.z: [[0, 0], [2, 100]]}}}
)";

TEST_F(AnimationTest, AnimatorLayersFollowTheirOwnParameters) {
    const Ref<Node> marker = Place(kMarker);
    auto& animator = Get<Animator>("Marker");
    RunFrames();
    animator.SetBool("Show", true);
    animator.SetTrigger("Mark");
    animator.SetFloat("Blend", 0.3F);
    RunSeconds(0.25);
    // Halfway through the fade of 0.5 seconds x is 5, and after 0.25 seconds of Flash y is 1.25.
    // Blend is a share of the clip's length, so 0.3 means 0.6 of its 2 seconds, which gives z 30.
    EXPECT_LT(glm::distance(marker->localPosition(), {5, 1.25, 30}), 1e-3);

    // An interrupted fade goes back from where it is.
    animator.SetBool("Show", false);
    RunSeconds(0.25);
    // The way back starts at 5 and takes the full fade time, so half of it leaves 2.5.
    EXPECT_NEAR(marker->localPosition().x, 2.5, 1e-3);
    RunSeconds(1);
    EXPECT_LT(glm::distance(marker->localPosition(), {0, 0, 30}), 1e-3);

    marker->SetLocalPosition({7, 7, 7});
    // Show is false already, so setting it again changes nothing and must not wake the layers.
    animator.SetBool("Show", false);
    RunFrames(3);
    EXPECT_EQ(marker->localPosition(), Vec3(7)) << "an idle animator writes nothing";
    EXPECT_THROW(animator.SetBool("Blend", true), Error);
    EXPECT_THROW(animator.SetTrigger("Jump"), Error);
}

TEST_F(AnimationTest, TriggersActInOrderAndOnlyOnce) {
    Place(kMarker);
    auto& animator = Get<Animator>("Marker");
    // Both triggers are used in one frame in the order they were set, so the later one decides the
    // state.
    animator.SetTrigger("Calm");
    animator.SetTrigger("Mark");
    RunFrames();
    EXPECT_TRUE(animator.IsInState("Flash"));

    animator.SetTrigger("Mark");
    animator.SetTrigger("Calm");
    RunFrames();
    EXPECT_TRUE(animator.IsInState("Idle"));

    // At 1 Blend fails the condition of Flash, yet the frame uses up the trigger. Lowering Blend
    // afterwards must not start Flash late.
    animator.SetFloat("Blend", 1);
    animator.SetTrigger("Mark");
    RunFrames();
    animator.SetFloat("Blend", 0);
    RunFrames();
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimationTest, ParametersSetWhileInactiveShowAtOnceWhenActivated) {
    const Ref<Node> marker = Place(kMarker);
    marker->SetActive(false);
    Get<Animator>("Marker").SetBool("Show", true);
    RunFrames(2);
    marker->SetActive(true);
    RunFrames();
    // No fade on activation: x is 10 after one frame, not on its way there.
    EXPECT_EQ(marker->localPosition().x, 10);
}

TEST_F(AnimationTest, MistakesAreRefusedWithFileAndLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"ClipPlayer: {clips: [{keys: {Nowhere:scale: 1}}]}", "no child \"Nowhere\""},
        {"ClipPlayer: {clips: [{keys: {Light.range: 1}}]}", "has no Light"},
        {"ClipPlayer: {clips: [{keys: {size: 1}}]}", "no field \"size\""},
        {"ClipPlayer: {clips: [{keys: {scale: [1, 2]}}]}", "do not fit"},
        {"ClipPlayer: {clips: [{keys: {scale: [[1, 0], [0, 1]]}}]}", "order of time"},
        {"ClipPlayer: {clips: [{calls: [[0, {call: ClipPlayer.Jump}]]}]}", "no method \"Jump\""},
        {"ClipPlayer: {clips: [no-such-clip]}", "no-such-clip"},
        {"Animator: {layers: [[{when: Show}]]}", "no parameter \"Show\""},
        {"Animator: {layers: [[{then: Idle}]]}", "no state \"Idle\""},
    };
    for (const auto& [component, problem] : cases) {
        const std::string yaml = "\n- name: Broken\n  components:\n    - " + component;
        EXPECT_THAT([&] { Place(yaml); }, ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:"), HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace engine

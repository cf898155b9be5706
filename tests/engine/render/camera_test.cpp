/*
 * Checks how cameras turn world points into screen points and back, which camera and environment
 * count as the current ones, and when components hear that their node came into view or left it.
 * The tests build a scene from short text with Place, change it and read the engine's state.
 * Visibility is settled while frames run, so the last test runs frames before it looks.
 */
#include "engine/render/camera.h"

#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Watcher final : public Component {
public:
    std::vector<bool> heard;

    void OnVisibilityChanged(bool visible) override { heard.push_back(visible); }
};

MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01F;
}

using CameraTest = GameTest;

TEST_F(CameraTest, ProjectsFromTheBottomLeftAndCastsRaysBack) {
    Place("[{position: [100, 0, 0], rotation: [0, 90, 0], components: [Camera: {fieldOfView: 90}]}]");
    const Camera& camera = *Camera::Main();
    // The camera looks along +x, so this point is 10 ahead, 10 to the right and 5 up. At 90
    // degrees half the height, 360 pixels, spans 10 there: 640 + 360 = 1000 and 360 + 180 = 540.
    EXPECT_THAT(camera.WorldToScreen({110, 5, -10}), IsNear(Vec3(1000, 540, 10)));
    // Dividing by a depth of -10 mirrors the offsets: 640 - 360 = 280 and 360 - 180 = 180. The
    // negative z tells such a point from one in front.
    EXPECT_THAT(camera.WorldToScreen({90, 5, -10}), IsNear(Vec3(280, 180, -10)));
    // The camera's own position has depth 0, which must not yield an infinity or NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToScreen({100, 0, 0})));
    EXPECT_THAT(camera.ScreenRay({1000, 540}).direction, IsNear(Normalized({10, 5, -10})));
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneOrElseTheFirstToDraw) {
    EXPECT_FALSE(Camera::Main());
    Place(R"(
- {name: Late, components: [Camera: {order: 1}]}
- {name: Early, components: [Camera]}
- {name: Tagged, tag: MainCamera, components: [Camera: {order: 2}]})");
    EXPECT_EQ(Camera::Main()->name(), "Tagged");
    NodeNamed("Tagged").SetActive(false);
    EXPECT_EQ(Camera::Main()->name(), "Early");
}

TEST_F(CameraTest, TheNewestEnvironmentHoldsUntilItGoes) {
    Place("[components: [Environment: {fogDensity: 1}]]");
    const Ref<Node> newer = Place("[components: [Environment: {fogDensity: 2}]]");
    EXPECT_EQ(Environment::Current().fogDensity, 2);
    Destroy(newer);
    RunFrames();
    EXPECT_EQ(Environment::Current().fogDensity, 1);
}

TEST_F(CameraTest, EvenADisabledComponentHearsOfEachChangeOfVisibilityWithoutAPicture) {
    Place(R"(
- {name: Eye, components: [Camera]}
- {name: Box, position: [0, 0, 10], components: [MeshRenderer: {mesh: {shape: box}}]})");
    Node& box = NodeNamed("Box");
    Watcher& watcher = *box.Add<Watcher>();
    watcher.SetEnabled(false);

    const std::vector<std::pair<std::string, std::function<void(bool)>>> waysToHide{
        {"behind",
         [&](bool hidden) {
             box.SetPosition({0, 0, hidden ? -10 : 10});
         }},
        {"aside",
         [&](bool hidden) {
             box.SetPosition({hidden ? 12 : 11, 0, 10});
         }},
        {"tiny",
         [&](bool hidden) {
             box.SetPosition({0, 0, hidden ? 2000 : 500});
         }},
        {"masked", [&](bool hidden) { Get<Camera>("Eye").cullingMask = LayerMask::Of({hidden ? 1 : 0}); }},
        {"no camera", [&](bool hidden) { NodeNamed("Eye").SetActive(!hidden); }},
        {"disabled", [&](bool hidden) { Get<MeshRenderer>("Box").SetEnabled(!hidden); }},
    };
    RunFrames(2);
    EXPECT_THAT(watcher.heard, ElementsAre(true));
    // Each way ends with the box in sight, so the next one starts from there and must add exactly
    // one false and one true.
    for (const auto& [way, hide] : waysToHide) {
        watcher.heard.clear();
        for (const bool hidden : {true, false}) {
            hide(hidden);
            RunFrames(2);
            EXPECT_EQ(Get<MeshRenderer>("Box").isVisible(), !hidden) << way;
        }
        EXPECT_THAT(watcher.heard, ElementsAre(false, true)) << way;
    }

    // As when a pool takes it back and hands it out again.
    watcher.heard.clear();
    box.SetActive(false);
    box.SetActive(true);
    EXPECT_FALSE(Get<MeshRenderer>("Box").isVisible());
    RunFrames();
    EXPECT_THAT(watcher.heard, ElementsAre(true));
}

}  // namespace
}  // namespace engine

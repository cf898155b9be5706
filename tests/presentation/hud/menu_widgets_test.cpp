/*
 * Drives menu widgets through their timed transitions and samples them at chosen moments, so the
 * lengths of the waits are part of the checks: some end inside a transition and others after it.
 * Routines are started with a Ref to the component itself, and probes collect what the events
 * announce.
 */
#include "engine/render/environment.h"
#include "engine/scene/application.h"
#include "presentation/hud/fading_animation_controller.h"
#include "presentation/hud/graphics_settings_listeners.h"
#include "presentation/hud/send_mail.h"
#include "presentation/hud/transition_animations.h"
#include "presentation/hud/ui_toggle_group.h"
#include "support/game_test.h"

using namespace engine;
using testing::ElementsAre;
using VorunGames::UI::UIToggleGroup;

namespace {

using MenuWidgetsTest = GameTest;

TEST_F(MenuWidgetsTest, AToggleGroupSwitchesOffThenAnnouncesAndRefusesRequestsMeanwhile) {
    Place(R"([{name: Tabs, components: [UIToggleGroup: {togglesContainer: .}],
               children: [{name: A, template: fading-panel}, {name: B, template: fading-panel}]}])");
    auto& tabs = Get<UIToggleGroup>("Tabs");
    const Probe<int> toggles(tabs.onToggle);
    RunSeconds(0.5);
    // Panel 0 is showing already, and -1 and 2 lie outside the two panels, so none of these may
    // start a switch or be announced.
    for (const int ignored : {0, -1, 2}) {
        tabs.Switch(ignored);
    }

    tabs.Switch(1);
    // The switch to 1 is still under way, so even a forced request is dropped, and nothing has
    // been announced yet.
    tabs.ForceSwitch(0);
    EXPECT_EQ(toggles.count(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(Get<Group>("A").alpha, 0);
    EXPECT_EQ(Get<Group>("B").alpha, 1);

    // Forcing the panel that already shows announces it once more, hence the second 1.
    tabs.ForceSwitch(1);
    RunSeconds(0.5);
    EXPECT_THAT(toggles.values(), ElementsAre(1, 1));
}

TEST_F(MenuWidgetsTest, TheLightIsOnOnlyWhileShadowsAre) {
    Place(
        "[{name: Lamp, components: [Light, GraphicsSettingsShadowsLightSwitcher: {settings: Graphics Settings "
        "Controller}]}]");
    RunFrames();
    for (const int shadows : {0, 1, 2}) {
        Load<VorunGames::Utils::GraphicsSettingsController>("Graphics Settings Controller")->SetShadows(shadows);
        // Only the value 1 lights the lamp. At 2 it goes dark again, so a test for non-zero would
        // not do.
        EXPECT_EQ(Get<Light>("Lamp").enabled(), shadows == 1);
    }
}

TEST_F(MenuWidgetsTest, TheSettingFadesOutAndBackAndLeavesItsSharedMaterialClear) {
    Place(
        R"([{name: Set, components: [Environment, FadingAnimationController: {positiveLight: [Day], negativeLight: [Night]}],
               children: [{name: Wall, components: [MeshRenderer: {mesh: {shape: box}, materials: [{}]}]},
                          {name: Day, components: [Light: {intensity: 2}]},
                          {name: Night, components: [Light: {intensity: 4}]}]}])");
    auto& fade = Get<FadingAnimationController>("Set");
    const auto& wall = Get<MeshRenderer>("Wall");
    const Ref<Material> paint = wall.materials.front();

    fade.StartRoutine(Ref<Step>(fade));
    // A quarter of the way through a fade of one second, Day has fallen from 2 to 1.5 and Night
    // has risen from 0 to 1 of its 4.
    RunSeconds(0.25);
    EXPECT_NEAR(Get<Light>("Day").intensity, 1.5, 0.05);
    EXPECT_NEAR(Get<Light>("Night").intensity, 1, 0.1);
    EXPECT_TRUE(wall.enabled());
    RunSeconds(1);
    EXPECT_FALSE(wall.enabled());
    EXPECT_EQ(Environment::Current().fogMode, FogMode::Linear);

    // The second run goes the other way, so the wall must be drawn again from the first moment
    // while its fader falls from 1.
    fade.StartRoutine(Ref<Step>(fade));
    EXPECT_TRUE(wall.enabled());
    RunSeconds(0.25);
    EXPECT_NEAR(paint->GetFloat("_Fader"), 0.75, 0.02);
    // The material outlives the renderer that used it, so a fade cut short must not leave it at
    // 0.75 for its next user.
    Destroy(NodeNamed("Set"));
    RunFrames();
    EXPECT_EQ(paint->GetFloat("_Fader"), 0);
}

TEST_F(MenuWidgetsTest, TheVehicleSwitcherHidesAtOnceAndShowsAfterAPause) {
    Place(R"([{name: Info, components: [Environment: {fogDensity: 0.01}, Group,
                                        VehicleSwitcherAnimation: {canvasGroup: ., active: true}]}])");
    auto& switcher = Get<VehicleSwitcherAnimation>("Info");
    switcher.StartRoutine(Ref<Step>(switcher));
    RunSeconds(0.35);
    // Hiding thickens the fog to four times its density of 0.01.
    EXPECT_FLOAT_EQ(Environment::Current().fogDensity, 0.04F);

    switcher.StartRoutine(Ref<Step>(switcher));
    // At 0.18 seconds the pause before showing still holds. By 0.58 the group is back and the fog
    // is thin again.
    RunSeconds(0.18);
    EXPECT_EQ(Get<Group>("Info").alpha, 0);
    RunSeconds(0.4);
    EXPECT_EQ(Get<Group>("Info").alpha, 1);
    EXPECT_FLOAT_EQ(Environment::Current().fogDensity, 0.01F);
}

TEST_F(MenuWidgetsTest, TheReportIsPercentEncoded) {
    const Probe<std::string> opened(Service<Application>().onOpenUrl);
    Place("[components: [SendMail: {address: a@example.org}]]")->Find<SendMail>()->SendEmail();
    // A raw space or line break is not allowed in a URL, so they become %20 and %0A, and the colon
    // of the body becomes %3A.
    EXPECT_THAT(opened.values(),
                ElementsAre(testing::StartsWith(
                    "mailto:a@example.org?subject=Aerovanta%20testing%20report&body=What%20I%20did%3A%0A")));
}

}  // namespace

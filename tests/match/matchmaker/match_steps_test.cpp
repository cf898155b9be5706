/*
 * Fills a registry with dummy aircraft that have no wings or guns, kills some of them by name, and
 * checks when a step of the match ends and what its icons show. For a checker, a test adds
 * aircraft, places the step in a group that stays disabled until Play, and then asks Playing after
 * the deaths. The registry "vehicles" joins the two sides: the aircraft enter it through their
 * template, and the steps and icon spawners are given its name. The clock test builds its own
 * scene instead, with a group that starts by itself.
 */
#include "aircraft/controls/activation_controller.h"
#include "aircraft/damage/damageable.h"
#include "engine/ui/text.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "foundation/sequences/execution_group.h"
#include "support/online_test.h"

namespace VorunGames::Matchmaker {
namespace {

using ExecutionSequenceManagement::AnimationExecutionAgent;
using ExecutionSequenceManagement::ExecutionGroup;
using support::RoomMember;
using testing::ElementsAre;
using testing::SizeIs;

class MatchStepsTest : public OnlineTest {
protected:
    MatchStepsTest() {
        // The registry named here has to be the one that AddStep and ShowIcons pass on, or the
        // steps and icons would find no aircraft.
        AddContent("templates/dummy.yaml", R"(
          components:
            - PoolAgent
            - Rigidbody: {useGravity: false}
            - ActivationController
            - NetplayPlayerTeam
            - HitAggregator
            - Damageable
            - DestructableRegistryAgent: {registry: vehicles})");
        // Shared by the panel, the clock and the icons, whose agent tells by its active flag
        // whether they are switched on.
        AddContent("templates/switch.yaml",
                   "components: [Text, Group, ClipPlayer: {clips: [panel-show, panel-hide]}, AnimationExecutionAgent: "
                   "{sync: false}]");
    }

    void AddAircraft(std::string_view name, int team, std::string_view tag = "Untagged") {
        Place(fmt::format("[{{name: {}, tag: {}, template: dummy, components: [NetplayPlayerTeam: {{team: {}}}]}}]",
                          name, tag, team));
    }

    /// The step is there at once, and runs from the call of Run.
    void AddStep(std::string_view type) {
        // The group starts out disabled, so a test can add aircraft after the step and still
        // choose the moment at which it begins.
        Place(
            fmt::format("[{{name: Step, components: [{}: {{registry: vehicles}}]}},"
                        " {{name: Flow, components: [ExecutionGroup: {{enabled: false, executions: [Step]}}]}}]",
                        type));
    }

    static void Play() { Get<ExecutionGroup>("Flow").Play(); }
    // The group has a current step while one is running and none once the last has ended.
    static bool Playing() { return static_cast<bool>(Get<ExecutionGroup>("Flow").current); }

    // Deals every lethal hit before a frame runs, so the aircraft named in one call die together,
    // and then gives the step three frames to notice.
    void Kill(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Get<DamageModel::Damageable>(name).LethalHit();
        }
        RunFrames(3);
    }

    void ShowIcons(std::string_view spawner) {
        AddContent("templates/dummy-icon.yaml", "{template: switch, components: [MatchVehicleIconController]}");
        Place(fmt::format(R"(
          - name: Panel
            template: switch
            components: [{}: {{permanent: vehicles, original: dummy-icon, leftContainer: Left, rightContainer: Right}}]
            children: [name: Left, name: Right])",
                          spawner));
        // The icons are made at the moment the panel is switched on, so the aircraft have to be in
        // place before this call.
        Get<AnimationExecutionAgent>("Panel").SwitchOn();
    }

    // Reads the icons in the order in which they hang in the container. Full green marks an ally,
    // and a switched off agent marks an aircraft that is down, as in "dead enemy".
    static std::vector<std::string> Icons(std::string_view container) {
        std::vector<std::string> icons;
        for (const auto& icon : NodeNamed(container).ownedChildren()) {
            const std::string side = icon->Find<engine::Text>()->color.g == 1 ? "ally" : "enemy";
            icons.push_back(icon->Find<AnimationExecutionAgent>()->active ? side : "dead " + side);
        }
        return icons;
    }
};

TEST_F(MatchStepsTest, ADeathmatchEndsAlsoWhenTheLastTwoDieTogether) {
    JoinRoom();
    RoomMember other = Enter();
    for (const char* name : {"A", "B", "C"}) {
        AddAircraft(name, 0);
    }
    AddStep("DeathmatchCompleteChecker");
    Play();
    Kill({"A"});
    EXPECT_TRUE(Playing());
    // The count of living aircraft goes from two straight to zero here, so a step that waited for
    // exactly one survivor would run on for good.
    Kill({"B", "C"});
    EXPECT_FALSE(Playing());
    EXPECT_THAT(other.Events(), ElementsAre(testing::Field(&engine::net::Raise::code, 4)));
}

TEST_F(MatchStepsTest, OnlyAMasterEndsADeathmatchAndANewOneTakesThatOver) {
    // The first to enter is the master, so the order of these two lines makes this game an
    // ordinary member.
    RoomMember master = Enter();
    JoinRoom();
    // A lone aircraft already meets the condition for the end, so what holds the step back is that
    // this game is not the master.
    AddAircraft("A", 0);
    AddStep("DeathmatchCompleteChecker");
    Play();
    RunFrames(3);
    EXPECT_TRUE(Playing());
    master.Close();
    RunFrames(3);
    EXPECT_FALSE(Playing());
}

TEST_F(MatchStepsTest, ATeamFightEndsWithTheLastAircraftOfATeam) {
    JoinRoom();
    AddStep("TeamfightCompleteChecker");
    for (const auto& [name, team] : {std::pair{"A", 1}, {"B", 1}, {"C", 2}, {"D", 2}, {"E", 2}}) {
        AddAircraft(name, team);
    }
    Play();
    // One falls on each side, which leaves B against D and E. The death of B then empties team 1.
    Kill({"A", "C"});
    EXPECT_TRUE(Playing());
    Kill({"B"});
    EXPECT_FALSE(Playing());
}

TEST_F(MatchStepsTest, TheAliveCheckEndsWithThePlayerAndStaysEnded) {
    AddStep("MatchPlayerAliveChecker");
    AddAircraft("Me", 1, "Player");
    AddAircraft("A", 1);
    AddAircraft("B", 1);
    Play();
    Kill({"A"});
    EXPECT_TRUE(Playing());
    Kill({"Me", "B"});
    EXPECT_FALSE(Playing());
    // With the player already dead, the step ends within the call itself, as no frame runs before
    // the check.
    Play();
    EXPECT_FALSE(Playing());
}

TEST_F(MatchStepsTest, AircraftSpawnHeldAndFlyOnceTheTimerHasRunOut) {
    Place(R"(
      - name: Points
        components: [MatchSpawnPointsActivator, MatchVehicleActivator]
        children:
          - components: [VorunGames.Spawners.Spawner: {enabled: false, original: dummy}, MatchVehicleActivationController]
      - {name: Timer, components: [VorunGames.Matchmaker.MatchTimer: {time: 62}]}
      - name: Clock
        template: switch
        components: [MatchTimeLabelController: {matchTimer: Timer}, MatchTimeLabelSwitcher: {matchTimer: Timer}]
      - name: Flow
        components:
          - ExecutionGroup: {executions: ["Points:MatchSpawnPointsActivator", Timer, "Points:MatchVehicleActivator"]})");
    // The label rounds down: 62 - 0.5 leaves 61.5 seconds, shown as 01:01, and 52 seconds later
    // 9.5 are left, shown as 00:09.
    RunSeconds(0.5);
    EXPECT_EQ(Get<engine::Text>("Clock").text(), "01:01");
    RunSeconds(52);
    EXPECT_EQ(Get<engine::Text>("Clock").text(), "00:09");
    EXPECT_TRUE(Get<AnimationExecutionAgent>("Clock").active);
    EXPECT_TRUE(Get<engine::Rigidbody>("dummy").kinematic());

    // Brings the total to 62.1 seconds, just past the timer's 62, so the group has gone on to the
    // step that releases the aircraft.
    RunSeconds(9.6);
    EXPECT_FALSE(Get<AnimationExecutionAgent>("Clock").active);
    EXPECT_FALSE(Get<engine::Rigidbody>("dummy").kinematic());
}

TEST_F(MatchStepsTest, DeathmatchIconsGoRightAndLeftByTurnsAndShowWhoIsDown) {
    AddAircraft("A", 1);
    AddAircraft("Me", 2, "Player");
    AddAircraft("B", 3);
    ShowIcons("DeathmatchIconsSpawner");
    Kill({"B"});
    // A goes right, the player left and B right again. Teams do not choose the side here, and only
    // the player's own icon is an ally.
    EXPECT_THAT(Icons("Right"), ElementsAre("enemy", "dead enemy"));
    EXPECT_THAT(Icons("Left"), ElementsAre("ally"));
}

TEST_F(MatchStepsTest, TeamIconsPutThePlayersTeamLeftAndWithoutAPlayerTeamOne) {
    AddAircraft("A", 1);
    AddAircraft("B", 2);
    AddAircraft("C", 2);
    ShowIcons("TeamfightIconsSpawner");
    EXPECT_THAT(Icons("Left"), ElementsAre("ally"));
    EXPECT_THAT(Icons("Right"), ElementsAre("enemy", "enemy"));

    // C is in team 2, so that team now counts as the player's. The icons of the first showing
    // stay, which gives the left side one old icon and the new ones of B and C.
    NodeNamed("C").SetTag("Player");
    Get<AnimationExecutionAgent>("Panel").SwitchOn();
    EXPECT_THAT(Icons("Left"), SizeIs(1 + 2));
}

}  // namespace
}  // namespace VorunGames::Matchmaker

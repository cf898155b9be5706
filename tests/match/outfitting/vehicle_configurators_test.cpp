/*
 * Spawns jets through a spawner and a configurator on the same node, and checks which of them
 * become the player's. VehicleConfigurator goes by its isPlayer setting, VehicleConfigurator2 by
 * the room and the slot. The spawners are disabled, so the aircraft under test come from the
 * SpawnAt calls.
 */
#include "aircraft/controls/aircraft_input_handler.h"
#include "aircraft/damage/damageable.h"
#include "aircraft/damage/netplay_player_team.h"
#include "foundation/spawners/spawner.h"
#include "match/netplay/netplay_fake_mode_controller.h"
#include "support/online_test.h"

namespace {

using engine::Node;
using engine::Ref;
using VorunGames::Netplay::NetplayFakeModeController;
using VorunGames::Netplay::NetplayPlayerTeam;

class VehicleConfiguratorTest : public OnlineTest {
protected:
    VehicleConfiguratorTest() {
        // The fake mode controller is added so that the first test can see it switched off on a
        // spawned jet.
        AddContent("templates/test-jet.yaml", "{template: mig21-aircraft, components: [NetplayFakeModeController]}");
    }

    static Ref<Node> SpawnAt(std::string_view point) { return Get<VorunGames::Spawners::Spawner>(point).Spawn(true); }
    static bool TakesInput(const Ref<Node>& aircraft) { return aircraft->Find<AircraftInputHandler>()->enabled(); }
};

TEST_F(VehicleConfiguratorTest, MakesThePlayerOrAnOpponentAndNeverAReplica) {
    JoinRoom();
    Place(R"(
- {name: Own, components: [VorunGames.Spawners.Spawner: {enabled: false, original: test-jet}, VehicleConfigurator: {isPlayer: true}]}
- {name: Other, components: [VorunGames.Spawners.Spawner: {enabled: false, original: test-jet}, VehicleConfigurator]}
)");
    for (const auto& [point, tag, team] : {std::tuple("Own", "Player", 1), std::tuple("Other", "Untagged", 2)}) {
        const Ref<Node> aircraft = SpawnAt(point);
        EXPECT_EQ(aircraft->tag(), tag);
        EXPECT_EQ(aircraft->Find<NetplayPlayerTeam>()->team, team);
        // Team 1 is the player's row, so the same number says who should have the input.
        EXPECT_EQ(TakesInput(aircraft), team == 1);
        EXPECT_FALSE(aircraft->Find<NetplayFakeModeController>()->enabled());
    }
}

TEST_F(VehicleConfiguratorTest, OnlyTheLocalPlayersSlotOfARoomTakesTheInput) {
    AddContent("templates/test-slot.yaml",
               "components: [VorunGames.Spawners.Spawner: {enabled: false, original: test-jet}, VehicleConfigurator2]");
    Place("[children: [{name: Slot 1, template: test-slot}, {name: Slot 2, template: test-slot}]]");
    // Without a room there is no local slot, so even Slot 1 gets no input. Spawning from it again
    // after JoinRoom gives an aircraft that does.
    EXPECT_FALSE(TakesInput(SpawnAt("Slot 1")));
    JoinRoom();
    EXPECT_TRUE(TakesInput(SpawnAt("Slot 1")));
    EXPECT_FALSE(TakesInput(SpawnAt("Slot 2")));
}

}  // namespace

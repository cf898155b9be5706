/*
 * Carries the chosen aircraft and game mode over to a picture and to the scene-loading step on the
 * same node. Each follower passes through Follow twice over: once with the stored aircraft when it
 * starts, then with each one that onSelect announces. The scene switchers write straight into the
 * loading step's own list, so their values must be in place before that step reads it.
 */
#include "match/hangar/vehicle_switchers.h"

#include "foundation/execution_order.h"
#include "foundation/sequences/scene_loading_execution_agent.h"
#include "match/hangar/stored_vehicle.h"
#include "match/outfitting/aircraft_display.h"

using VorunGames::ExecutionSequenceManagement::SceneLoadingExecutionAgent;

namespace {

/// The hangar's scene-loading step loads the main scene, then these two: the mode's scene, then the aircraft's.
constexpr std::size_t kModeEntry = 0;
constexpr std::size_t kVehicleEntry = 1;

/// The step's additional scenes beside a switcher, which content must author with both places.
std::vector<std::string>& AdditionalScenes(const engine::Component& switcher) {
    // A reference, not a copy, so what the callers assign reaches the step itself. The size check
    // lets them use both places: a list of one entry fails, as 1 <= 1, and a list of two passes.
    std::vector<std::string>& scenes = switcher.Find<SceneLoadingExecutionAgent>()->additional;
    if (scenes.size() <= kVehicleEntry) {
        engine::Fail(
            "\"{}\" needs the scene-loading step's additional scenes to hold two places, the mode's scene and "
            "the aircraft's, as in [\"\", \"\"]; it has {}.",
            switcher.name(), scenes.size());
    }
    return scenes;
}

}  // namespace

void VehicleFollower::Describe(engine::TypeBuilder<VehicleFollower>& type) {
    type.Field("manager", &VehicleFollower::manager);
}

void VehicleFollower::OnStarted() {
    // The listener hears only selections made from now on, so the aircraft stored earlier is
    // applied here.
    Follow(StoredVehicle());
}

void VehicleIconSwitcher::Describe(engine::TypeBuilder<VehicleIconSwitcher>& type) {
    type.Base<VehicleFollower>().Field("icons", &VehicleIconSwitcher::icons);
}

void VehicleIconSwitcher::Follow(const std::string& vehicle) {
    // The first match wins, whether the texture bears the bare name or the name with the ICON
    // suffix.
    const auto icon = std::ranges::find_if(icons, [&](const engine::Ref<engine::Texture>& texture) {
        return texture->name() == vehicle || texture->name() == vehicle + VorunGames::Outfitting::ICON;
    });
    if (icon == icons.end()) {
        engine::Fail("\"{}\" has no icon for \"{}\".", name(), vehicle);
    }
    Find<engine::Picture>()->texture = *icon;
}

void VehicleSceneLoaderSwitcher::Describe(engine::TypeBuilder<VehicleSceneLoaderSwitcher>& type) {
    type.Base<VehicleFollower>().ExecutionOrder(VorunGames::Order::kBeforeDefault);
}

void VehicleSceneLoaderSwitcher::Follow(const std::string& vehicle) {
    // Writes the second place only, and leaves the mode's entry as it is.
    AdditionalScenes(*this).at(kVehicleEntry) = GameplayScene(vehicle);
}

void GameModeSceneLoaderSwitcher::Describe(engine::TypeBuilder<GameModeSceneLoaderSwitcher>& type) {
    type.Field("mode", &GameModeSceneLoaderSwitcher::mode)
        .Field("manager", &GameModeSceneLoaderSwitcher::manager)
        .Method("Refresh", &GameModeSceneLoaderSwitcher::Refresh);
}

void GameModeSceneLoaderSwitcher::Refresh() {
    std::vector<std::string>& scenes = AdditionalScenes(*this);
    scenes.at(kModeEntry) = mode->current;
    // The place is written for the tutorial too, or the aircraft scene of an earlier mode would
    // stay in the list.
    scenes.at(kVehicleEntry) = mode->current == TUTORIAL_LABEL ? "" : GameplayScene(manager->selected);
}

void GameModeSceneLoaderSwitcher::OnCreated() {
    mode->onModeChange.AddListener(engine::Bind(this, &GameModeSceneLoaderSwitcher::Refresh));
}

#pragma once

#include "engine/render/texture.h"
#include "match/hangar/game_mode.h"
#include "match/hangar/vehicle_slots_manager.h"

/// The base of what follows the aircraft that is chosen for battle: when it starts, and at each selection.
class VehicleFollower : public engine::Component {
public:
    engine::Ref<VehicleSlotsManager> manager;

    static void Describe(engine::TypeBuilder<VehicleFollower>& type);

    void OnCreated() override { manager->onSelect.AddListener(engine::Bind(this, &VehicleFollower::Follow)); }
    void OnStarted() override;

protected:
    virtual void Follow(const std::string& vehicle) = 0;
};

/// Shows the chosen aircraft in the picture on its node.
class VehicleIconSwitcher final : public VehicleFollower {
public:
    /// Each is named after its aircraft, with or without "-icon".
    std::vector<engine::Ref<engine::Texture>> icons;

    static void Describe(engine::TypeBuilder<VehicleIconSwitcher>& type);

private:
    void Follow(const std::string& vehicle) override;
};

/// Names the chosen aircraft in the localised label on its node.
class VehicleNameSwitcher final : public VehicleFollower {
private:
    void Follow(const std::string& vehicle) override { Find<engine::LocalizedText>()->SetTerm(vehicle); }
};

/// Makes the chosen aircraft's scene the second that the loading step on its node adds, whatever the mode.
class VehicleSceneLoaderSwitcher final : public VehicleFollower {
public:
    static void Describe(engine::TypeBuilder<VehicleSceneLoaderSwitcher>& type);

private:
    void Follow(const std::string& vehicle) override;
};

/// Has the loading step on its node add the mode's scene and then that of the aircraft on display.
/// The tutorial brings its own aircraft.
class GameModeSceneLoaderSwitcher final : public engine::Component {
public:
    static constexpr const char* TUTORIAL_LABEL = "gameplay-tutorial";

    engine::Ref<GameMode> mode;
    engine::Ref<VehicleSlotsManager> manager;

    static void Describe(engine::TypeBuilder<GameModeSceneLoaderSwitcher>& type);

    /// Runs when it starts and when the mode changes; bind it ahead of the load to catch a later change of aircraft.
    void Refresh();

private:
    void OnCreated() override;
    void OnStarted() override { Refresh(); }
};

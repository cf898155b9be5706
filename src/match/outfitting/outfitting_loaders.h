#pragma once

#include "foundation/assets/assets_loaders.h"
#include "match/outfitting/outfitting.h"

namespace VorunGames::Outfitting {

/// Loads the display model of the aircraft being looked at, for the spawner on its node: when it starts, and as a step.
class OutfittingVehicleLoader final : public AssetsManagement::AdressableAssetsLoader, public engine::Step {
public:
    static constexpr const char* PRESENTATION = "-presentation";

    engine::Ref<Outfitting> outfitting;

    static void Describe(engine::TypeBuilder<OutfittingVehicleLoader>& type);

private:
    void OnStarted() override { StartRoutine(Process()); }
    engine::Routine Process() override;

    std::shared_ptr<engine::AssetLoad> m_load;
};

/// Loads the chosen aircraft when it starts, for the player's spawner.
class OutfittingPlayerSpawnConfigurator final : public AssetsManagement::AdressableAssetsLoader {
public:
    engine::Ref<Outfitting> outfitting;

    static void Describe(engine::TypeBuilder<OutfittingPlayerSpawnConfigurator>& type);

private:
    void OnStarted() override;
};

}  // namespace VorunGames::Outfitting

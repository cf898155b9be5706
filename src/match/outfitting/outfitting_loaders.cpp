/*
 * Turns an index of the collection into an asset key and loads it. The display loader uses the
 * viewed index and replaces the models under its node, while the player's loader uses the chosen
 * index once, at its start.
 */
#include "match/outfitting/outfitting_loaders.h"

namespace VorunGames::Outfitting {

void OutfittingVehicleLoader::Describe(engine::TypeBuilder<OutfittingVehicleLoader>& type) {
    type.Base<AdressableAssetsLoader>().Field("outfitting", &OutfittingVehicleLoader::outfitting);
}

// Runs both at the start and as a step, and the shared load handle lets a later run wait for an
// earlier one.
engine::Routine OutfittingVehicleLoader::Process() {
    // A load that is under way would put its model beside the new one.
    while (m_load && !m_load->done()) {
        co_yield engine::NextFrame();
    }
    // Read after the wait, so it names the aircraft viewed by then.
    const std::string key = outfitting->at(outfitting->viewId).aircraft() + PRESENTATION;
    for (const engine::Ref<engine::Node>& model : node().ChildSnapshot()) {
        engine::Destroy(model);
    }
    m_load = LoadAssets({key});
    // Keeps the step going until the model is loaded, so whoever yields it does not go on too
    // early.
    while (!m_load->done()) {
        co_yield engine::NextFrame();
    }
}

void OutfittingPlayerSpawnConfigurator::Describe(engine::TypeBuilder<OutfittingPlayerSpawnConfigurator>& type) {
    type.Base<AdressableAssetsLoader>().Field("outfitting", &OutfittingPlayerSpawnConfigurator::outfitting);
}

void OutfittingPlayerSpawnConfigurator::OnStarted() {
    LoadAssets({outfitting->at(outfitting->selectionId).aircraft()});
}

}  // namespace VorunGames::Outfitting

/*
 * Listens to the spawner from creation on and rescales the pedestal for each activated model, so
 * its size follows the latest one.
 */
#include "match/hangar/outfitting_spot_configurator.h"

#include "foundation/spawners/spawn_provider.h"
#include "match/outfitting/model_size.h"

void OutfittingSpotConfigurator::Describe(engine::TypeBuilder<OutfittingSpotConfigurator>& type) {
    type.Field("spot", &OutfittingSpotConfigurator::spot).Field("scale", &OutfittingSpotConfigurator::scale);
}

void OutfittingSpotConfigurator::OnCreated() {
    Find<VorunGames::Spawners::ISpawnProvider>()->onActivate().AddListener(
        engine::Bind(this, &OutfittingSpotConfigurator::Fit));
}

void OutfittingSpotConfigurator::Fit(const engine::Ref<engine::Node>& model) {
    // Replaces the pedestal's scale instead of multiplying it, so repeated fittings do not add up.
    spot->SetLocalScale(engine::Vec3(VorunGames::Outfitting::LargestSize(*model) * scale));
}

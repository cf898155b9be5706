#pragma once

#include "engine/prelude.h"

/// Fits the pedestal to each model that the spawner on its node activates.
class OutfittingSpotConfigurator final : public engine::Component {
public:
    engine::Ref<engine::Node> spot;
    float scale = 0.1F;  ///< Of the pedestal, for each metre of the model's largest size.

    static void Describe(engine::TypeBuilder<OutfittingSpotConfigurator>& type);

private:
    void OnCreated() override;
    void Fit(const engine::Ref<engine::Node>& model);
};

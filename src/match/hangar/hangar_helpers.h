#pragma once

#include "foundation/sequences/execution_group.h"

/// A step that runs the group on the node tagged "Hangar".
class HangarExecutionManagerProxy final : public engine::Component, public engine::Step {
public:
    /// The step waits for the group.
    bool sync = true;

    static void Describe(engine::TypeBuilder<HangarExecutionManagerProxy>& type);

private:
    void OnStarted() override;
    engine::Routine Process() override;

    engine::Ref<VorunGames::ExecutionSequenceManagement::ExecutionGroup> m_manager;
};

/// Plays the sound on its node whenever the screen there starts to show, until it is first disabled.
class ScreenAudioPlayer final : public engine::Component {
private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnVisibility(bool showing);
};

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

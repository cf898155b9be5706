#pragma once

#include "foundation/assets/abstract_loaded_assets_handler.h"

namespace VorunGames::ExecutionSequenceManagement {

/// A step that plays the audio source on its node, or stops it if it is playing.
class AudioSourceExecutionAgent final : public engine::Component, public engine::Step {
public:
    /// The step lasts as long as the sound.
    bool sync = true;

    static void Describe(engine::TypeBuilder<AudioSourceExecutionAgent>& type);

private:
    engine::Routine Process() override;
};

/// Moves a loaded mixer to a snapshot: when the mixer arrives, and as a step.
class AudioMixerSnapshotTransitionExecutionAgent final : public AssetsManagement::AbstractLoadedAssetsHandler,
                                                         public engine::Step {
public:
    std::string snapshotName = "Active";
    float transitionTime = 1;

    /// The step first waits for its last transition, and then for the new one.
    bool sync = false;

    static void Describe(engine::TypeBuilder<AudioMixerSnapshotTransitionExecutionAgent>& type);

    void Switch();

private:
    bool AssetsInUsing() const override { return false; }
    void UseAssets() override { Switch(); }

    engine::Routine Process() override;
    engine::Routine WaitForTransition();

    float m_endTime = 0;
};

}  // namespace VorunGames::ExecutionSequenceManagement

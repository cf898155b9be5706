/*
 * Lets a sequence toggle a sound or move a mixer to a snapshot, and optionally wait for the
 * result. The mixer has no end to ask for here, so Switch notes a deadline in m_endTime and
 * WaitForTransition polls the clock against it.
 */
#include "foundation/sequences/audio_execution_agents.h"

#include "engine/audio/audio_source.h"

namespace VorunGames::ExecutionSequenceManagement {

using SnapshotAgent = AudioMixerSnapshotTransitionExecutionAgent;

void AudioSourceExecutionAgent::Describe(engine::TypeBuilder<AudioSourceExecutionAgent>& type) {
    type.Field("sync", &AudioSourceExecutionAgent::sync);
}

engine::Routine AudioSourceExecutionAgent::Process() {
    const auto source = Find<engine::AudioSource>();
    source->isPlaying() ? source->Stop() : source->Play();
    // After Stop this ends at once; after Play a looping sound holds the step until something
    // stops it.
    while (sync && source->isPlaying()) {
        co_yield engine::NextFrame();
    }
}

void SnapshotAgent::Describe(engine::TypeBuilder<SnapshotAgent>& type) {
    type.Field("snapshotName", &SnapshotAgent::snapshotName)
        .Field("transitionTime", &SnapshotAgent::transitionTime)
        .Field("sync", &SnapshotAgent::sync)
        .Method("Switch", &SnapshotAgent::Switch);
}

void SnapshotAgent::Switch() {
    FirstAsset<engine::AudioMixer>()->TransitionTo(snapshotName, transitionTime);
    // With a time of 1, a switch at 10 sets the deadline to 11, and a step that starts at 10.4
    // waits 0.6 before its own switch.
    m_endTime = engine::Clock::Now() + transitionTime;
}

engine::Routine SnapshotAgent::Process() {
    co_yield WaitForTransition();
    Switch();
    co_yield WaitForTransition();
}

engine::Routine SnapshotAgent::WaitForTransition() {
    while (sync && engine::Clock::Now() < m_endTime) {
        co_yield engine::NextFrame();
    }
}

}  // namespace VorunGames::ExecutionSequenceManagement

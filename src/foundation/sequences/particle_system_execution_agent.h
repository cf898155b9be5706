#pragma once

#include "engine/prelude.h"

namespace VorunGames::ExecutionSequenceManagement {

/// Plays the particle system on its node, or stops and clears it. As a step it toggles, and takes one frame.
class ParticleSystemExecutionAgent final : public engine::Component, public engine::Step {
public:
    bool active = false;

    static void Describe(engine::TypeBuilder<ParticleSystemExecutionAgent>& type);

    void SwitchOn() { StartRoutine(SwitchOnProcess()); }
    void SwitchOff() { StartRoutine(SwitchOffProcess()); }

    engine::Routine SwitchOnProcess();
    engine::Routine SwitchOffProcess();
    engine::Routine Switch() { return active ? SwitchOffProcess() : SwitchOnProcess(); }

private:
    engine::Routine Process() override { return Switch(); }
};

}  // namespace VorunGames::ExecutionSequenceManagement

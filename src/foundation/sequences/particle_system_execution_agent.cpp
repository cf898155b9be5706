/*
 * Starts or clears a particle system and keeps the state in active, which decides what the next
 * toggle does.
 */
#include "foundation/sequences/particle_system_execution_agent.h"

#include "engine/particles/particle_system.h"

namespace VorunGames::ExecutionSequenceManagement {

void ParticleSystemExecutionAgent::Describe(engine::TypeBuilder<ParticleSystemExecutionAgent>& type) {
    type.Field("active", &ParticleSystemExecutionAgent::active)
        .Method("SwitchOn", &ParticleSystemExecutionAgent::SwitchOn)
        .Method("SwitchOff", &ParticleSystemExecutionAgent::SwitchOff);
}

engine::Routine ParticleSystemExecutionAgent::SwitchOnProcess() {
    // Nothing resets this when the effect dies out by itself, so the next toggle after that clears
    // the system and does not replay it.
    active = true;
    Find<engine::ParticleSystem>()->Play();
    co_yield engine::NextFrame();
}

engine::Routine ParticleSystemExecutionAgent::SwitchOffProcess() {
    active = false;
    Find<engine::ParticleSystem>()->StopAndClear();
    co_yield engine::NextFrame();
}

}  // namespace VorunGames::ExecutionSequenceManagement

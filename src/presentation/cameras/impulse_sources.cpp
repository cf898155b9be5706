/*
 * Turns game events, noise and elapsed time into camera impulses. Generate and the periodic source
 * both end in Emit, which picks the global point or the source's own node. The flyby and hit
 * sources bind Generate to a provider's event when they are created.
 */
#include "presentation/cameras/impulse_sources.h"

#include "aircraft/controls/controls_trigger.h"
#include "aircraft/damage/damage_providers.h"
#include "foundation/events/trigger_enter.h"

namespace VorunGames::Camrig {

using engine::Bind;

void AbstractImpulseSource::Describe(engine::TypeBuilder<AbstractImpulseSource>& type) {
    type.Base<ImpulseSource>()
        .Field("global", &AbstractImpulseSource::global)
        .Method("Generate", &AbstractImpulseSource::Generate);
}

void AbstractImpulseSource::Emit(const engine::Vec3& velocity) const {
    if (global) {
        GenerateGlobalImpulse(velocity);
    } else {
        GenerateImpulseAt(node().position(), velocity);
    }
}

void CamrigContinuousImpulseSource::OnLateFrame() {
    const double now = engine::Clock::PreciseNow();
    if (now >= m_emmitionStartTime + definition.attackTime + definition.sustainTime) {
        // Restarting from now, not from the planned moment, means that a long frame gives one
        // impulse and not a burst. With attack 0.2 and sustain 0.3, a start at 10 is due at 10.5;
        // if the frame comes at 10.7, the next is due at 11.2.
        m_emmitionStartTime = now;
        Emit(defaultVelocity * power());
    }
}

void NoiseToCamrigImpulse::OnCreated() {
    // power() reads m_noiseProvider, which is unset until an aircraft arrives, so the source has
    // to be off until then.
    SetEnabled(false);
    Controls::Follow(*FindInParents<Controls::IControlTargetProvider>(),
                     Bind(this, &NoiseToCamrigImpulse::OnControlTargetSet),
                     Bind(this, &NoiseToCamrigImpulse::OnControlTargetBreak));
}

void NoiseToCamrigImpulse::OnControlTargetSet(const engine::Ref<engine::Node>& target) {
    m_noiseProvider = target->FindInChildren<Noise::INoiseProvider>();
    SetEnabled(true);
}

void CamrigFlybyImpulse::OnCreated() {
    const auto provider = FindInParents<Utils::ITriggerEnterProvider>(engine::Search::IncludeInactive);
    provider->onTriggerEnter().AddListener(Bind(this, &CamrigFlybyImpulse::Generate));
}

void CamrigHitImpulse::OnCreated() {
    FindInParents<DamageModel::IHitProvider>()->onHit().AddListener(Bind(this, &CamrigHitImpulse::Generate));
}

}  // namespace VorunGames::Camrig

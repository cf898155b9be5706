/*
 * Ties the switched emitters to the events of the aircraft above them. The handlers only enable or
 * disable the emitter, and the base class adds the noise in each frame in which it is enabled.
 */
#include "presentation/noise/noise_emitters.h"

#include "aircraft/damage/damage_providers.h"

namespace VorunGames::Noise {

using engine::Bind;

void AbstractSpeedNoiseEmitter::Describe(engine::TypeBuilder<AbstractSpeedNoiseEmitter>& type) {
    type.Field("speedPower", &AbstractSpeedNoiseEmitter::speedPower);
}

void AbstractSwitchedNoiseEmitter::Describe(engine::TypeBuilder<AbstractSwitchedNoiseEmitter>& type) {
    type.Field("power", &AbstractSwitchedNoiseEmitter::power);
}

void AfterburnerNoiseEmitter::OnLifecycleBegin() {
    const auto afterburner = FindInParents<Flight::IAfterburnerProvider>();
    afterburner->onActivate().AddListener(Bind(this, &AfterburnerNoiseEmitter::OnActivate));
    afterburner->onComplete().AddListener(Bind(this, &AfterburnerNoiseEmitter::OnComplete));
}

void ShooterNoiseEmitter::OnLifecycleBegin() {
    // One event carries both start and end in its flag, where the afterburner has an event for
    // each.
    FindInParents<DamageModel::IShootingProvider>()->onShooting().AddListener(
        Bind(this, &ShooterNoiseEmitter::OnShooting));
}

}  // namespace VorunGames::Noise

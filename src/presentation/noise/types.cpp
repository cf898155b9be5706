/*
 * Registers the concrete noise components. The abstract emitters are left out, as they cannot be
 * instantiated.
 */
#include "presentation/types.h"

#include "presentation/noise/noise_emitters.h"
#include "presentation/noise/rigidbody_noise_listener.h"

void presentation::RegisterNoiseTypes(engine::Catalog& catalog) {
    using namespace VorunGames::Noise;
    catalog.Add<NoiseAggregator, FlyingNoiseEmitter, ShiftingNoiseEmitter, AfterburnerNoiseEmitter, ShooterNoiseEmitter,
                RigidbodyNoiseListener>();
}

/*
 * Integrates the load on the pilot over time into an overload, and signals when that crosses 1 in
 * either direction. Hits add to the same overload, by less as it nears 1.
 */
#include "local/pilot/pilot_g_sense.h"

#include "engine/physics/physics.h"
#include "local/hull/hull.h"

using engine::Clock;

void PilotGSense::Describe(engine::TypeBuilder<PilotGSense>& type) {
    type.Field("normal", &PilotGSense::normal)
        .Field("max", &PilotGSense::max)
        .Field("stamina", &PilotGSense::stamina)
        .Field("ignoreLostConscience", &PilotGSense::ignoreLostConscience)
        .Field("onLostConscience", &PilotGSense::onLostConscience);
}

void PilotGSense::CheckContent() {
    // These bounds keep both divisors of the strain above 0.
    if (!(normal > 0 && max > normal && stamina > 0)) {
        engine::Fail("a G sense needs `normal` and `stamina` above 0, and `max` above `normal`");
    }
}

void PilotGSense::OnCreated() {
    m_rigidbody = Find<engine::Rigidbody>();
    Find<Hull>()->onDamage.AddListener(engine::Bind(this, &PilotGSense::OnHit));
}

void PilotGSense::OnEnabled() {
    g = overLoad = 0;
    inConscience = true;
}

void PilotGSense::OnLateFrame() {
    // The harder the aircraft pulls, the faster it slips toward its own floor.
    g = node().DirectionToLocal(m_rigidbody->velocity).y / engine::kGravity.y;
    const float excess = g - normal;
    const float strain = engine::Clamp(excess / (excess > 0 ? max - normal : normal), -1, 1);
    // With `normal` 4, `max` 8 and `stamina` 10, a load of 6 gives a strain of 0.5 and 5.5 seconds
    // per unit, so about 0.18 a second. A load of 0 gives -1, and the overload falls by 1 a
    // second.
    const float change = Clock::Delta() / engine::Lerp(stamina, 1.0F, std::abs(strain));
    overLoad = std::max(0.0F, overLoad + (strain >= 0 ? change : -change));
    if (!ignoreLostConscience && (overLoad < 1) != inConscience) {
        // Flipped before the signal, so that listeners who read the flag find the new state.
        inConscience = !inConscience;
        onLostConscience.Invoke(inConscience);
    }
}

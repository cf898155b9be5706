/*
 * Takes damage off the integrity until none is left, and passes each record on to listeners.
 * Enabling it again restores a full, untagged hull with no history.
 */
#include "local/hull/hull.h"

using engine::Clock;

void Hull::Describe(engine::TypeBuilder<Hull>& type) {
    type.Field("onDamage", &Hull::onDamage)
        .Field("onDestroy", &Hull::onDestroy)
        .Field("integrity", &Hull::integrity)
        .Method("LethalDamage", &Hull::LethalDamage)
        .Method("TestDamage", &Hull::TestDamage);
}

void Hull::OnEnabled() {
    damages.clear();
    node().SetTag(UNTAGGED);
    current = integrity;
}

void Hull::OnDamage(Damage& damage) {
    if (!enabled()) {
        return;
    }
    // Capping makes the test for 0 exact: with 3 left, a hit of 5 is lowered to 3.
    damage.value = std::min(damage.value, current);
    current -= damage.value;
    const bool destroyed = current == 0;
    if (destroyed) {
        damage.isFinal = true;
        node().SetTag(DESTROYED);
        // Disabled before the signals, so a hit dealt by a listener is ignored.
        SetEnabled(false);
    }
    damages.push_back(damage);
    onDamage.Invoke(damage);
    if (destroyed) {
        onDestroy.Invoke(damages, damage);
    }
}

void Hull::Suffer(float value) {
    Damage damage{.timestamp = Clock::Now(), .value = value};
    OnDamage(damage);
}

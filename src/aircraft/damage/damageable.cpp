/*
 * Subtracts incoming hits from an integrity and announces when it runs out. The component's
 * enabled flag doubles as the record of destruction, so OnDefaults restores both the integrity and
 * the flag.
 */
#include "aircraft/damage/damageable.h"

namespace VorunGames::DamageModel {

void Damageable::Describe(engine::TypeBuilder<Damageable>& type) {
    type.Field("integrity", &Damageable::integrity)
        .Method("LethalHit", &Damageable::LethalHit)
        .Method("TestHit", &Damageable::TestHit);
}

void Damageable::Destruction(Hit hit) {
    if (!IsDestructed()) {
        hit.isFinal = true;
        // Disabled before the event, so listeners already see it as destructed and a nested call
        // does nothing.
        SetEnabled(false);
        m_onDestruction.Invoke(hit);
    }
}

void Damageable::OnLifecycleBegin() {
    m_hitProvider = FindInParents<IHitProvider>();
    m_hitProvider->onHit().AddListener(engine::Bind(this, &Damageable::OnHit));
}

void Damageable::OnDefaults() {
    m_current = integrity;
    SetEnabled(true);
}

void Damageable::OnLifecycleComplete() {
    m_hitProvider->onHit().RemoveListener(engine::Bind(this, &Damageable::OnHit));
}

void Damageable::OnHit(const Hit& hit) {
    if (IsDestructed() || FakeMode()) {
        return;
    }
    // Capped at what is left, so the exact comparison with zero works: 30 left and a hit of 50
    // subtracts 30.
    m_current -= std::min(hit.value, m_current);
    if (m_current == 0) {
        Destruction(hit);
    }
}

}  // namespace VorunGames::DamageModel

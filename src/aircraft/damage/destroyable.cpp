/*
 * Times the removal of a wreck: destruction starts a delay, its end raises the destroy event, and
 * a second short timer then deactivates the object. Both timers advance only through OnFrame.
 */
#include "aircraft/damage/destroyable.h"

namespace VorunGames::DamageModel {

void Destroyable::Describe(engine::TypeBuilder<Destroyable>& type) {
    type.Field("probabilityOfInstantDestroying", &Destroyable::probabilityOfInstantDestroying)
        .Field("minDestructionDelay", &Destroyable::minDestructionDelay)
        .Field("maxDestructionDelay", &Destroyable::maxDestructionDelay)
        .Method("Destroy", &Destroyable::Destroy);
}

void Destroyable::Destroy(float delay) {
    // Clears a pending wait, so that no second fall starts for a wreck already being removed.
    m_awaitsOwner = false;
    m_onDestroy.Invoke(delay);
    m_skipFrame.Start(0.01F);
}

void Destroyable::OnDeploy() {
    destroy.onComplete.AddListener(engine::Bind(this, &Destroyable::Destroy));
    m_skipFrame.onComplete.AddListener(engine::Bind(this, &Destroyable::Deactivate));
}

void Destroyable::OnDefaults() {
    m_awaitsOwner = false;
    SetEnabled(true);
}

void Destroyable::OnFrame() {
    // A replica that was destroyed starts its own fall once it stops being a replica.
    if (m_awaitsOwner && !FakeMode()) {
        m_awaitsOwner = false;
        StartFall();
    }
    destroy.Update();
    m_skipFrame.Update();
}

void Destroyable::OnDestruction(const Hit& /*hit*/) {
    m_awaitsOwner = FakeMode();
    if (!m_awaitsOwner) {
        StartFall();
    }
}

void Destroyable::StartFall() {
    // With a probability of 0.3, a draw of 0.5 falls for a random delay, and one of 0.2 gets a
    // delay of 0.
    const bool falls = engine::Random::Value() > probabilityOfInstantDestroying;
    destroy.Start(falls ? engine::Random::Range(minDestructionDelay, maxDestructionDelay) : 0);
}

}  // namespace VorunGames::DamageModel

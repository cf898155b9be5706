#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// An aircraft's integrity. Raises the destruction event once, with the hit that took the last of it, and is
/// disabled from then on. A replica takes no damage.
class Damageable final : public engine::Component,
                         public IDestructionProvider,
                         public Pool::IPoolElement,
                         public Netplay::FakeModeFlag {
public:
    float integrity = 1;

    static void Describe(engine::TypeBuilder<Damageable>& type);

    /// The integrity that is left.
    float Current() const { return m_current; }
    void SetCurrent(float current) { m_current = current; }

    Utils::VorunEvent<Hit>& onDestruction() override { return m_onDestruction; }
    bool IsDestructed() const override { return !enabled(); }

    /// Does nothing to an aircraft that is destroyed already.
    void Destruction(Hit hit);

    /// Both hand their hit straight to the integrity, past the hit bus, so that no other listener of it hears them.
    void LethalHit() { OnHit(Hit::SelfInflicted(node(), 0, m_current)); }
    void TestHit() { OnHit(Hit::SelfInflicted(node(), 0, m_current * 0.5F)); }

    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnHit(const Hit& hit);

    Utils::VorunEvent<Hit> m_onDestruction;
    engine::Ref<IHitProvider> m_hitProvider;
    float m_current = 0;
};

}  // namespace VorunGames::DamageModel

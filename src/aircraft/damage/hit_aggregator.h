#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"

namespace VorunGames::DamageModel {

/// An aircraft's hit bus: every hit is handed to it, and it tells every part that cares.
class HitAggregator final : public engine::Component, public IHitProvider, public IHitHandler {
public:
    static void Describe(engine::TypeBuilder<HitAggregator>& type) {
        type.Method("LethalHit", &HitAggregator::LethalHit).Method("TestHit", &HitAggregator::TestHit);
    }

    Utils::VorunEvent<DamageModel::Hit>& onHit() override { return m_onHit; }
    void Hit(const DamageModel::Hit& hit) override { m_onHit.Invoke(hit); }

    void LethalHit() { Hit(DamageModel::Hit::SelfInflicted(node(), 0, DamageModel::Hit::LETHAL)); }
    void TestHit() { Hit(DamageModel::Hit::SelfInflicted(node(), 0, 0)); }

private:
    Utils::VorunEvent<DamageModel::Hit> m_onHit;
};

}  // namespace VorunGames::DamageModel

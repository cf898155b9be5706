#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_timer.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Titles::Aerovanta::Aircrafts {

/// An ejection seat: it fires, rights itself, and after its time goes back to its pool.
class JetSeatEjectionFXController final : public engine::Component, public Pool::IPoolElement {
public:
    float pushImpulse = 0;  ///< In metres a second. An activation gives it twice.
    float stabilizationTime = 0;
    float lifeTime = 0;

    static void Describe(engine::TypeBuilder<JetSeatEjectionFXController>& type);

    void OnDeploy() override;
    void OnLifecycleBegin() override { Fire(); }
    void OnDefaults() override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void Fire() const;
    void Retire() { node().SetActive(false); }

    engine::Quat m_init;
    float m_timer = 0;
    Utils::VorunTimer m_lifetime;
};

}  // namespace VorunGames::Titles::Aerovanta::Aircrafts

#pragma once

#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/abstract_automation.h"
#include "aircraft/navigation/navigation_providers.h"

namespace VorunGames::Navigation {

/// A decision that is called for whenever the aircraft comes into or out of range or alignment, and at each reset.
class AbstractAttackAutomation : public AbstractAutomation {
public:
    void OnLifecycleBegin() override;
    void OnDefaults() override { StartReaction(); }
    void OnLifecycleComplete() override;

protected:
    bool inRange() const { return m_distanceProvider->Current(); }
    bool aligned() const { return m_aligningProvider->Current(); }

private:
    engine::Ref<IDistanceProvider> m_distanceProvider;
    engine::Ref<IAligningProvider> m_aligningProvider;
};

/// Half throttle to turn, and full throttle when lined up and in range.
class AutoThrottle final : public AbstractAttackAutomation {
public:
    void OnDefaults() override;

private:
    void OnReaction(float delay) override;
};

/// Lights the afterburner when lined up but out of range.
class AutoAfterburner final : public AbstractAttackAutomation {
public:
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnReaction(float delay) override;

    engine::Ref<Flight::IAfterburnerProvider> m_afterburnerProvider;
};

}  // namespace VorunGames::Navigation

namespace VorunGames::Flight {

/// Holds the trigger while a living target is lined up and in range.
class AutoShooter final : public Navigation::AbstractAttackAutomation {
public:
    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

private:
    void OnDisabled() override;
    void OnReaction(float delay) override;

    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<DamageModel::IShootingProvider> m_shootingProvider;
};

}  // namespace VorunGames::Flight

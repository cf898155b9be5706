#pragma once

#include "aircraft/navigation/intercept.h"
#include "local/simple_flight/flight.h"

/// Works out where a shot would meet its target. It runs while it has one.
class Aiming final : public engine::Component {
public:
    float speed = 690;  ///< Of the projectile.

    static void Describe(engine::TypeBuilder<Aiming>& type);

    engine::Ref<engine::Node> target() const { return m_target; }
    void SetTarget(const engine::Ref<engine::Node>& target);
    engine::Vec3 AimingPoint() const { return m_aimingPoint; }

    void OnDefaults() { SetTarget({}); }

private:
    void OnCreated() override { OnDefaults(); }
    void OnPhysicsStep() override;

    engine::Ref<engine::Node> m_target;
    engine::Vec3 m_aimingPoint;
    VorunGames::Navigation::InterceptTracker m_tracker;
};

/// Steers the simple flight model at its target or, with none, along `direction`.
class Navigation_ final : public engine::Component {
public:
    static constexpr float FAR_DISTANCE = 1000;

    engine::Ref<engine::Node> target;
    engine::Vec3 direction;  ///< Ahead of the nose, when it is enabled.
    engine::Ref<Flight> flight;
    engine::Ref<Aiming> aiming;

    static void Describe(engine::TypeBuilder<Navigation_>& type);

    void OnDefaults() { SetEnabled(true); }

private:
    void OnCreated() override { OnDefaults(); }
    void OnEnabled() override { direction = node().forward(); }
    void OnPhysicsStep() override;
    void OnFrame() override;
};

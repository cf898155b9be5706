#pragma once

#include "engine/prelude.h"
#include "local/flight/aircraft_flight.h"

// Steps that change something about an aircraft of the local combat stack.

/// Keeps the pilot of `target` from blacking out; the next run takes that protection away.
class AntiLostConsciousness final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<AntiLostConsciousness>& type);

private:
    engine::Routine Process() override;
};

/// Lets `target` launch its missiles.
class AutolaunchActivator final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<AutolaunchActivator>& type);

private:
    engine::Routine Process() override;
};

/// Sets the throttle, to any value.
class ThrottleSetter final : public engine::Component, public engine::Step {
public:
    engine::Ref<AircraftFlight> flight;
    float target = 0;

    static void Describe(engine::TypeBuilder<ThrottleSetter>& type);

private:
    engine::Routine Process() override;
};

/// Makes `target` forget its own target and fly straight on.
class TargetBreaker final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<TargetBreaker>& type);

private:
    engine::Routine Process() override;
};

/// Makes the player's aircraft `target` turn slowly toward `cmTarget`; the next run gives it its turn rate back.
class PlayerCounreMeasureConfigurator final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> cmTarget;
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<PlayerCounreMeasureConfigurator>& type);

private:
    engine::Routine Process() override;

    bool m_activated = false;
};

#pragma once

#include "engine/prelude.h"

// Steps over the library combat stack. Each run finds its aircraft anew, by their tags.

/// Lights the target's afterburner whenever that is ready, until the target is further from the player than that.
class DistanceBreaker final : public engine::Component, public engine::Step {
public:
    float targetDistance = 1000;
    std::string playerTag = "Player";
    std::string targetTag = "Untagged";

    static void Describe(engine::TypeBuilder<DistanceBreaker>& type);

private:
    engine::Routine Process() override;
};

/// Until the player's target is nearer than that.
class PlayerTargetDistanceTrigger final : public engine::Component, public engine::Step {
public:
    float threshold = 100;
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<PlayerTargetDistanceTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the player has picked a target with that tag.
class TargetTrigger final : public engine::Component, public engine::Step {
public:
    std::string playerTag = "Player";
    std::string targetTag = "Untagged";

    static void Describe(engine::TypeBuilder<TargetTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the aircraft's destination is no further off its nose than that many degrees.
class VehicleAligningTrigger final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";
    float threshold = 10;

    static void Describe(engine::TypeBuilder<VehicleAligningTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the aircraft has been taken away. It ends at once when there is none.
class VehicleDestroyTrigger final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";

    static void Describe(engine::TypeBuilder<VehicleDestroyTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the aircraft is destroyed.
class VehicleDestructTrigger final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";

    static void Describe(engine::TypeBuilder<VehicleDestructTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Turns the aircraft's throttle knob.
class SetVehicleThrottle final : public engine::Component, public engine::Step {
public:
    float throttle = 1;
    std::string vehicleTag = "Player";

    static void Describe(engine::TypeBuilder<SetVehicleThrottle>& type);

private:
    engine::Routine Process() override;
};

/// Switches the aircraft's computer pilot off, if there is such an aircraft.
class VehicleAutomationSwitcher final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";

    static void Describe(engine::TypeBuilder<VehicleAutomationSwitcher>& type);

private:
    engine::Routine Process() override;
};

/// Gives the aircraft a target, or takes its target away.
class VehicleTargetSetter final : public engine::Component, public engine::Step {
public:
    std::string vehicleTag = "Player";
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<VehicleTargetSetter>& type);

private:
    engine::Routine Process() override;
};

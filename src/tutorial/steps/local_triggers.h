#pragma once

#include "engine/audio/audio_source.h"
#include "engine/prelude.h"
#include "local/flight/aircraft_flight.h"
#include "local/flight/navigation.h"
#include "local/radar/radar.h"

// Steps that wait for something to happen to an aircraft of the local combat stack.

/// Until there is a target, no further off the nose than that many degrees.
class AlignTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<Navigation> navigation;
    float targetAligning = 0;

    static void Describe(engine::TypeBuilder<AlignTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until there is a target, no further away than that.
class DistanceTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::AudioSource> audioSource;  ///< Played when the step ends.
    engine::Ref<Navigation> navigation;
    float targetDistance = 0;

    static void Describe(engine::TypeBuilder<DistanceTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the rounds left in the gun of `target` compare with `value` as asked.
class AmmoTrigger final : public engine::Component, public engine::Step {
public:
    // Content spells the key of this field with a Cyrillic first letter; Describe maps it to the member.
    enum class Comparison { equal, less, greater };
    friend auto EnumNames(Comparison /*comparison*/) { return std::array{"equal", "less", "greater"}; }

    engine::Ref<engine::Node> target;
    Comparison comparison = Comparison::equal;
    int value = 0;

    static void Describe(engine::TypeBuilder<AmmoTrigger>& type);

private:
    engine::Routine Process() override;
    bool Holds(int rounds) const;
};

/// Until `target` has launched all its missiles, and none of them is still on its way.
class EmptyMissilesTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<EmptyMissilesTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the flares of `target` have shaken off a heat-seeker, or four have come and gone in the life of this step.
class MissileBreakTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::AudioSource> audioSource;  ///< Played when the step ends.
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<MissileBreakTrigger>& type);

private:
    engine::Routine Process() override;
    void OnThreatRemove(const engine::Ref<Radar>& threat) { m_tryCount += threat->type == Radar::Type::IR ? 1 : 0; }
    void OnSuccess() { m_haveThreat = false; }

    bool m_haveThreat = false;
    int m_tryCount = 0;
};

/// Until the hull of `target` is destroyed, which gives it another tag.
class TargetDestructionTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<TargetDestructionTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until `target` has been taken away.
class TargetDstroyingTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<TargetDstroyingTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until `target` has picked a target of its own. It takes the range off its radar, so that no lock follows yet.
class TargetSelectionTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::AudioSource> audioSource;  ///< Played when the step ends.
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<TargetSelectionTrigger>& type);

private:
    engine::Routine Process() override;
};

/// Until the actual throttle is that, to one decimal.
class ThrottleTrigger final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::AudioSource> audioSource;  ///< Played when the step ends.
    engine::Ref<AircraftFlight> flight;
    float targetThrottle = 0;

    static void Describe(engine::TypeBuilder<ThrottleTrigger>& type);

private:
    engine::Routine Process() override;
};

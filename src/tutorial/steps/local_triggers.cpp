/*
 * Steps that check an aircraft once a frame and end when a condition holds, some of them with a
 * sound. A condition that already holds ends the step without waiting a frame. Components sought
 * under a target are looked up once, before the loop, and kept for the whole wait. The missile
 * step also listens to signals, whose handlers change the members that its loop reads.
 */
#include "tutorial/steps/local_triggers.h"

#include "local/hull/hull.h"
#include "local/weapons/counter_measure.h"
#include "local/weapons/launcher.h"
#include "local/weapons/shooter.h"

using engine::Routine;

namespace {

// A jet that is down between two lives is hidden, and its parts with it; a step that is armed meanwhile still finds
// them.
constexpr auto kHiddenToo = engine::Search::IncludeInactive;

// Needs a target: callers test for one first, on the left of their ||.
engine::Vec3 OffsetToTarget(const Navigation& navigation) {
    return navigation.target->position() - navigation.node().position();
}

/// Ties go to the even number.
double Tenths(double throttle) {
    // In the default rounding mode 0.84 gives 8, 0.86 gives 9, and 0.25 gives 2.
    return std::nearbyint(throttle * 10);
}

}  // namespace

void AlignTrigger::Describe(engine::TypeBuilder<AlignTrigger>& type) {
    type.Field("navigation", &AlignTrigger::navigation).Field("targetAligning", &AlignTrigger::targetAligning);
}

Routine AlignTrigger::Process() {
    // The target is tested anew each frame, since it can come or go during the wait. With
    // targetAligning at 5, a target 7 degrees off keeps the step waiting, and one at 5 or less
    // ends it.
    while (!navigation->target ||
           engine::Angle(navigation->node().forward(), OffsetToTarget(*navigation)) > targetAligning) {
        co_yield engine::NextFrame();
    }
}

void DistanceTrigger::Describe(engine::TypeBuilder<DistanceTrigger>& type) {
    type.Field("audioSource", &DistanceTrigger::audioSource)
        .Field("navigation", &DistanceTrigger::navigation)
        .Field("targetDistance", &DistanceTrigger::targetDistance);
}

Routine DistanceTrigger::Process() {
    // The straight line counts, height included, and a target at exactly targetDistance is near
    // enough.
    while (!navigation->target || glm::length(OffsetToTarget(*navigation)) > targetDistance) {
        co_yield engine::NextFrame();
    }
    audioSource->Play();
}

void AmmoTrigger::Describe(engine::TypeBuilder<AmmoTrigger>& type) {
    type.Field("target", &AmmoTrigger::target)
        .Field("сomparison", &AmmoTrigger::comparison)  // key: content's spelling begins with a Cyrillic letter
        .Field("value", &AmmoTrigger::value);
}

Routine AmmoTrigger::Process() {
    const auto shooter = target->FindInChildren<Shooter>(kHiddenToo);
    // With less and a value of 50, 50 rounds keep the step waiting and 49 end it.
    while (!Holds(shooter->current)) {
        co_yield engine::NextFrame();
    }
}

bool AmmoTrigger::Holds(int rounds) const {
    switch (comparison) {
        case Comparison::equal:
            return rounds == value;
        case Comparison::less:
            return rounds < value;
        case Comparison::greater:
            return rounds > value;
    }
    // Reached only by a number outside the three enumerators; the step then ends instead of
    // waiting forever.
    return true;
}

void EmptyMissilesTrigger::Describe(engine::TypeBuilder<EmptyMissilesTrigger>& type) {
    type.Field("target", &EmptyMissilesTrigger::target);
}

Routine EmptyMissilesTrigger::Process() {
    const auto launcher = target->FindInChildren<Launcher>(kHiddenToo);
    // Both conditions are needed: with four agents the selector must have reached 4, and the last
    // missile must also have left the active list.
    while (!launcher->activeMissiles.empty() || launcher->selector != std::ssize(launcher->agents)) {
        co_yield engine::NextFrame();
    }
}

void MissileBreakTrigger::Describe(engine::TypeBuilder<MissileBreakTrigger>& type) {
    type.Field("audioSource", &MissileBreakTrigger::audioSource).Field("target", &MissileBreakTrigger::target);
}

Routine MissileBreakTrigger::Process() {
    constexpr int kMostTries = 4;
    // Set before the listeners are added, so that a success they report isn't overwritten. The
    // tries aren't cleared: after a run that used up all four, the next one passes straight
    // through the loop.
    m_haveThreat = true;
    const auto flares = target->FindInChildren<CounterMeasureElement>(kHiddenToo);
    const auto radar = target->Find<Radar>();
    radar->onThreatRemove.AddListener(engine::Bind(this, &MissileBreakTrigger::OnThreatRemove));
    flares->onSuccess.AddListener(engine::Bind(this, &MissileBreakTrigger::OnSuccess));
    // Only threats of type IR add to the tries, so others that come and go don't shorten the wait.
    while (m_haveThreat && m_tryCount < kMostTries) {
        co_yield engine::NextFrame();
    }
    // Taken off again so that a later run of the step doesn't handle each signal twice.
    radar->onThreatRemove.RemoveListener(engine::Bind(this, &MissileBreakTrigger::OnThreatRemove));
    flares->onSuccess.RemoveListener(engine::Bind(this, &MissileBreakTrigger::OnSuccess));
    audioSource->Play();
}

void TargetDestructionTrigger::Describe(engine::TypeBuilder<TargetDestructionTrigger>& type) {
    type.Field("target", &TargetDestructionTrigger::target);
}

Routine TargetDestructionTrigger::Process() {
    // Only the tag is watched: hiding the aircraft doesn't end the wait, and a target that already
    // has another tag ends it at once.
    while (target->tag() == Hull::UNTAGGED) {
        co_yield engine::NextFrame();
    }
}

void TargetDstroyingTrigger::Describe(engine::TypeBuilder<TargetDstroyingTrigger>& type) {
    type.Field("target", &TargetDstroyingTrigger::target);
}

Routine TargetDstroyingTrigger::Process() {
    // Hiding a parent of the target ends the wait too.
    while (target->activeInHierarchy()) {
        co_yield engine::NextFrame();
    }
}

void TargetSelectionTrigger::Describe(engine::TypeBuilder<TargetSelectionTrigger>& type) {
    type.Field("audioSource", &TargetSelectionTrigger::audioSource).Field("target", &TargetSelectionTrigger::target);
}

Routine TargetSelectionTrigger::Process() {
    // Comes before the wait, and the range isn't put back when the step ends.
    target->FindInChildren<Radar>(kHiddenToo)->distance = 0;
    const auto navigation = target->FindInChildren<Navigation>(kHiddenToo);
    while (!navigation->target) {
        co_yield engine::NextFrame();
    }
    audioSource->Play();
}

void ThrottleTrigger::Describe(engine::TypeBuilder<ThrottleTrigger>& type) {
    type.Field("audioSource", &ThrottleTrigger::audioSource)
        .Field("flight", &ThrottleTrigger::flight)
        .Field("targetThrottle", &ThrottleTrigger::targetThrottle);
}

Routine ThrottleTrigger::Process() {
    // Both sides are whole numbers after rounding, so comparing them exactly works: 0.96 and 1
    // both give 10.
    while (Tenths(flight->ActualThrottle()) != Tenths(targetThrottle)) {
        co_yield engine::NextFrame();
    }
    audioSource->Play();
}

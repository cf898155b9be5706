/*
 * Brings an opponent in or takes it away, and tunes it for a lesson. The shared Process toggles
 * the template, placing it relative to the target when it comes in, and then hands it to the
 * subclass's Configure for flight, weapons and reflexes.
 */
#include "tutorial/steps/target_configurators.h"

#include "local/flight/aircraft_flight.h"
#include "local/flight/navigation.h"
#include "local/hull/hull.h"
#include "local/hull/observable_collection.h"
#include "local/reflexes/auto_target.h"
#include "local/reflexes/auto_throttle.h"
#include "local/reflexes/weapon_reflexes.h"
#include "local/weapons/warhead.h"

using engine::Node;
using engine::Routine;

namespace {

constexpr int kEnemyTeam = 2;

void SetFlight(const Node& aircraft, float throttle, const engine::Vec3& angularVelocity) {
    AircraftFlight& flight = *aircraft.Find<AircraftFlight>();
    flight.throttle = throttle;
    flight.angularVelocity = angularVelocity;
}

void HoldFire(const Node& aircraft) {
    aircraft.Find<AutoGun>()->SetEnabled(false);
    aircraft.Find<AutoLaunch>()->SetEnabled(false);
}

void DisarmWarheads(const Node& aircraft) {
    // Holding fire can be undone later by the step that enables the automatic launch; these
    // warheads then still carry no damage.
    for (const engine::Ref<Warhead>& warhead : aircraft.FindAllInChildren<Warhead>()) {
        warhead->damage = 0;
    }
}

}  // namespace

void AbstractTargetConfigurator::Describe(engine::TypeBuilder<AbstractTargetConfigurator>& type) {
    type.Field("target", &AbstractTargetConfigurator::target)
        .Field("targetTemplate", &AbstractTargetConfigurator::targetTemplate);
}

Routine AbstractTargetConfigurator::Process() {
    const bool comesIn = !targetTemplate->activeInHierarchy();
    if (comesIn) {
        // A destroyed hull leaves another tag behind, which would end a wait for destruction at
        // once in the next life.
        targetTemplate->SetTag(Hull::UNTAGGED);
        // The offset is along the target's own axes, so it turns with the target. A turn of 180
        // makes the newcomer face the opposite way.
        targetTemplate->SetPose(target->position() + target->DirectionToWorld(placement().offset),
                                target->rotation() * engine::AngleAxis(placement().turn, engine::kUp));
    }
    // Follows the placing, so the aircraft doesn't show up at its old pose first.
    targetTemplate->SetActive(comesIn);
    targetTemplate->Find<ObservableCollectionAgent>()->team = kEnemyTeam;
    // Runs when the aircraft has just been hidden too, so an override must cope with an inactive
    // node.
    Configure(*targetTemplate);
    co_yield engine::NextFrame();
}

void TargetSpawner::Configure(Node& aircraft) const {
    // Leaves the automatic gun, launch and throttle as they were.
    SetFlight(aircraft, 0.5F, {50, 20, 120});
}

void WeakTargetSpawner::Configure(Node& aircraft) const {
    aircraft.Find<AutoThrottle>()->SetEnabled(false);
    HoldFire(aircraft);
    SetFlight(aircraft, 1, {15, 10, 70});
}

void TargetCounterMeasureConfigurator::Configure(Node& aircraft) const {
    aircraft.Find<Navigation>()->calculationDistanceThreshold = 0;
    aircraft.Find<AutoThrottle>()->SetEnabled(false);
    HoldFire(aircraft);
    SetFlight(aircraft, 1, {30, 10, 90});
    DisarmWarheads(aircraft);
}

void TargetMissileAttackConfigurator::Configure(Node& aircraft) const {
    aircraft.Find<Hull>()->SetEnabled(true);
    // Sets the throttle alone, so the turn rates stay as they were.
    aircraft.Find<AircraftFlight>()->throttle = 1;
    aircraft.Find<AutoThrottle>()->SetEnabled(true);
    HoldFire(aircraft);
    aircraft.Find<AutoTarget>()->SetEnabled(false);
    DisarmWarheads(aircraft);
}

/*
 * Enters the aircraft's component types, from flight and damage to player controls and navigation,
 * into the engine's catalog. RegisterGame calls it as one step of registering the whole game. Only
 * concrete classes are listed; abstract bases such as AbstractThresholdTrigger and
 * AbstractCrashAvoiding are reached through their subclasses.
 */
#include "aircraft/types.h"

#include "aircraft/controls/activation_controller.h"
#include "aircraft/controls/aircraft_input_handler.h"
#include "aircraft/controls/player_controls_alive_switcher.h"
#include "aircraft/controls/player_destruction_controls_switcher.h"
#include "aircraft/controls/player_hits_handler.h"
#include "aircraft/controls/player_steps.h"
#include "aircraft/controls/player_switchers.h"
#include "aircraft/controls/touch_input_triggers.h"
#include "aircraft/damage/collision_striking_element.h"
#include "aircraft/damage/damageable.h"
#include "aircraft/damage/destroyable.h"
#include "aircraft/damage/destructable_registry_agent.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/damage/obstacle_sensor.h"
#include "aircraft/damage/particle_system_effects.h"
#include "aircraft/damage/particle_systems_shooter.h"
#include "aircraft/damage/particles_striking_element.h"
#include "aircraft/damage/rigidbody_hit_force.h"
#include "aircraft/damage/self_destructer.h"
#include "aircraft/damage/shooter.h"
#include "aircraft/flight/afterburner.h"
#include "aircraft/flight/aircraft_view.h"
#include "aircraft/flight/flight_sensors.h"
#include "aircraft/flight/sync_with_player_velocity.h"
#include "aircraft/navigation/action_aggregator.h"
#include "aircraft/navigation/aiming.h"
#include "aircraft/navigation/attack_automations.h"
#include "aircraft/navigation/auto_target.h"
#include "aircraft/navigation/crash_avoiding.h"
#include "aircraft/navigation/target_trigger.h"
#include "aircraft/navigation/threshold_triggers.h"
#include "aircraft/navigation/visibility_collider_switcher.h"

namespace aircraft {

void RegisterTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    using namespace Controls;
    using namespace DamageModel;
    using namespace Navigation;

    // Flight stays spelled out because it names both a namespace and a class inside it; opening
    // that namespace as well would make the plain name ambiguous. A type appears in just one of
    // these calls, so move it rather than copy it when regrouping.
    catalog.AddQualified<Flight::Flight, Shooter, ParticlesStrikingElement, TargetTrigger, Aiming, AutoTarget,
                         AutoThrottle>();
    catalog.Add<Flight::Afterburner, Flight::FlightControlSensivityAimingModeSwincher, Flight::GSesor, Aircraft,
                RechargableActivation, AircraftView, SyncWithPlayerVelocity>();
    catalog.Add<AircraftInputHandler, AfterburnerTouchInputTrigger, ThrottleKnobTouchInputTrigger, ControlsTrigger,
                AutomationController, ActivationController, PlayerHitsHandler, PlayerAutomationSwitcher,
                PlayerControlFieldsSwitcher, PlayerUIController, SystemUIController, PlayerDestructionControlsSwitcher,
                PlayerControlsAliveSwitcher, PlayerControlsSwitcher, PlayerControlsSelfSwitcher, PlayerCameraBlocker,
                PlayerUISwitcher>();
    // Registry and Netplay are not opened above, so their types keep the prefix even though their
    // headers lie in the damage folder.
    catalog.Add<HitAggregator, Damageable, Destroyable, Registry::DestructableRegistryAgent, Netplay::NetplayPlayerTeam,
                ParticleSystemsShooter, ParticleSystemDetonator, ParticleSystemRecycler, CollisionStrikingElement,
                ObstacleSensor, SelfDestructer, RigidbodyHitForce>();
    // The three triggers share AbstractThresholdTrigger and differ in what they measure. The two
    // crash avoiders share a reaction cycle but differ in their danger test and escape direction,
    // so both can be registered side by side.
    catalog.Add<TargetDistanceTrigger, DestinationDistanceTrigger, AligningTrigger, ActionAggregator,
                VisibilityColliderSwitcher, AutoAfterburner, Flight::AutoShooter, AutoAltitudeCrashAvoiding,
                AutoTargetCrashAvoiding>();
}

}  // namespace aircraft

/*
 * Registers the library's component types with the catalog, in groups by purpose. Each type is a
 * template argument of Add, so its header is included above.
 */
#include "local/types.h"

#include "local/flight/aircraft_flight.h"
#include "local/flight/evasion.h"
#include "local/flight/navigation.h"
#include "local/flight/path_tracker.h"
#include "local/hull/hull.h"
#include "local/hull/hull_damage_spawner.h"
#include "local/hull/hull_destruction.h"
#include "local/hull/observable_collection.h"
#include "local/hull/spawner.h"
#include "local/match/match.h"
#include "local/match/match_icons_manager.h"
#include "local/match/match_log_manager.h"
#include "local/match/match_timer.h"
#include "local/match/score_processor.h"
#include "local/pilot/hit_blur_manager.h"
#include "local/pilot/over_g_manager.h"
#include "local/pilot/pilot_g_sense.h"
#include "local/pilot/player_handlers.h"
#include "local/radar/radar.h"
#include "local/reflexes/auto_target.h"
#include "local/reflexes/auto_throttle.h"
#include "local/reflexes/destruction_disabler.h"
#include "local/reflexes/weapon_reflexes.h"
#include "local/simple_flight/aerodynamics.h"
#include "local/simple_flight/aiming.h"
#include "local/simple_flight/flight.h"
#include "local/simple_flight/nozzle.h"
#include "local/simple_flight/wings_mechanization.h"
#include "local/weapons/counter_measure.h"
#include "local/weapons/ir_missile_breaker.h"
#include "local/weapons/launch_agent.h"
#include "local/weapons/launcher.h"
#include "local/weapons/obstacle_detonator.h"
#include "local/weapons/particles_striking_element.h"
#include "local/weapons/shooter.h"
#include "local/weapons/warhead.h"

namespace local {

void RegisterTypes(engine::Catalog& catalog) {
    catalog.Add<AircraftFlight, Navigation, Evasion, PathTracker, Radar>();
    // ObservableCollectionAgent carries the id and team that LaunchAgent replaces for a launch,
    // and a Spawner is triggered as the missile leaves.
    catalog.Add<Hull, HullDamageSpawner, HullDestruction, DestructionParticlesDetatcher, ObservableCollection,
                ObservableCollectionAgent, CollectionElementRemover, Spawner>();
    // LaunchAgent finds ObstacleDetonator, Warhead and IRMissileBreaker by type and uses them
    // unchecked, so a missile needs all three. CounterMeasureElement is optional to
    // CounterMeasure.
    catalog.Add<Shooter, ParticlesStrikingElement, Launcher, LaunchAgent, ObstacleDetonator, Warhead, IRMissileBreaker,
                CounterMeasure, CounterMeasureElement>();
    // Reflex, the shared base of the weapon reflexes, is not listed itself.
    catalog.Add<AutoTarget, AutoThrottle, AutoGun, AutoLaunch, AutoCounterMeasure, DestructionDisabler>();
    // PilotGSense is optional to the reflexes: without one, the pilot counts as conscious.
    catalog.Add<PilotGSense, OverGManager, HitBlurManager, PlayerDeathHandler, PlayerVehicleConfigureator>();
    catalog.Add<Match, MatchTimer, MatchIconsManager, MatchLogManager, MatchPlayerSetter, MatchVehiclesSwitcher,
                ScoreProcessor>();
    // These belong to the simple flight model. Flight and Navigation_ are separate types from
    // AircraftFlight and Navigation above.
    catalog.Add<Flight, Aiming, Navigation_, Aerodynamics, WingsMechanization, Nozzle>();
}

}  // namespace local

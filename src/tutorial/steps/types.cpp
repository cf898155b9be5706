/*
 * Adds the tutorial's step classes and their helper components to the catalog it is given, one
 * call to a group. A class that a steps header declares but no list here names is not added by
 * this function.
 */
#include "tutorial/types.h"

#include "tutorial/steps/check_points.h"
#include "tutorial/steps/flow_steps.h"
#include "tutorial/steps/local_switches.h"
#include "tutorial/steps/local_triggers.h"
#include "tutorial/steps/player_respawner.h"
#include "tutorial/steps/stored_flags.h"
#include "tutorial/steps/target_configurators.h"
#include "tutorial/steps/target_on_tail.h"
#include "tutorial/steps/vehicle_steps.h"

void tutorial::RegisterStepsTypes(engine::Catalog& catalog) {
    catalog.Add<CheckPointTrigger, CheckPointSwitcher, CheckPointsController, CheckPointInforntPlacer,
                TurtorialTargetSpawnPointPlacer>();
    catalog.Add<DelayExecution, InfinityTrigger, EventTriggerBreaker, TriggerEnter, CameraDisabler>();
    catalog.Add<AntiLostConsciousness, AutolaunchActivator, ThrottleSetter, TargetBreaker,
                PlayerCounreMeasureConfigurator>();
    catalog.Add<AlignTrigger, DistanceTrigger, AmmoTrigger, EmptyMissilesTrigger, MissileBreakTrigger,
                TargetDestructionTrigger, TargetDstroyingTrigger, TargetSelectionTrigger, ThrottleTrigger>();
    catalog.Add<PlayerRespawner, CompleteTutorial, PrefstoreSetter>();
    // Only the concrete configurators are listed: their shared base has pure virtual methods, so
    // no object of it can be made.
    catalog.Add<TargetSpawner, WeakTargetSpawner, TargetCounterMeasureConfigurator, TargetMissileAttackConfigurator>();
    // The last two are not steps but components that listen to the timer of the first.
    catalog.Add<TargetOnTailTrigger, TargetOnTailTriggerMessageSwitcher, TargetOnTailTriggerTimeLabelController>();
    catalog
        .Add<DistanceBreaker, PlayerTargetDistanceTrigger, TargetTrigger, VehicleAligningTrigger, VehicleDestroyTrigger,
             VehicleDestructTrigger, SetVehicleThrottle, VehicleAutomationSwitcher, VehicleTargetSetter>();
}

/*
 * Adds the effect components to the engine's catalogue, in groups that follow the namespaces
 * opened along the way. The spawners' shared base classes are not listed, only the final ones
 * built on them. Add takes types as template arguments, so a new component needs its header
 * included above as well as its name in a list.
 */
#include "presentation/types.h"

#include "presentation/effects/addressable_effect_spawners.h"
#include "presentation/effects/atmosphere_particles_controller.h"
#include "presentation/effects/atmosphere_thickness_controller.h"
#include "presentation/effects/clouds.h"
#include "presentation/effects/destruction_renderer_switcher.h"
#include "presentation/effects/jet_particles_controller.h"
#include "presentation/effects/jet_seat_ejection_fx_controller.h"
#include "presentation/effects/loader_effect_spawners.h"
#include "presentation/effects/test_bench.h"
#include "presentation/effects/transform_anchor.h"
#include "presentation/effects/vapour_controllers.h"
#include "presentation/effects/wing_mechanization_controller.h"

void presentation::RegisterEffectsTypes(engine::Catalog& catalog) {
    catalog.Add<AtmosphereThicknessController, AtmosphereParticlesController, CloudsMeshDisabler, CloudsGenerator,
                TransformAnchor>();

    using namespace VorunGames::FXControllers;
    // The seat's namespace is not opened here, so its name is written in full.
    // SonicBarrierParticlesController is global and needs no prefix.
    catalog.Add<JetParticlesController, AirflowParticlesController, AltitudeTrailParticlesController,
                WingMechanizationController, DestructionRendererSwitcher, SonicBarrierParticlesController,
                VorunGames::Titles::Aerovanta::Aircrafts::JetSeatEjectionFXController>();

    using namespace VorunGames::Spawners;
    // The directive above serves the addressable spawners; the loader ones are global.
    catalog.Add<DestroyingAddressablePoolSpawner, DestructingAddressablePoolSpawner, HitAddressablePoolSpawner,
                DestroyingLoaderSpawnerWithPool, DestructionLoaderSpawnerWithPool, HitLoaderSpawnerWithPool,
                LoaderSpawnerWithPool>();
    catalog.Add<TestBench>();
}

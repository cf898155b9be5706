/*
 * Adds this library's types to the catalog, area by area, and hooks three functions into start-up.
 * What is listed are concrete classes; interfaces and abstract bases such as ISpawnProvider or
 * AbstractLoadedAssetsHandler stay out.
 */
#include "foundation/types.h"

#include "foundation/assets/assets_loaders.h"
#include "foundation/events/custom_event_trigger.h"
#include "foundation/events/trigger_enter.h"
#include "foundation/pool/pool2.h"
#include "foundation/pool/pool_agent.h"
#include "foundation/registry/registry_agent.h"
#include "foundation/screens/screen_controller.h"
#include "foundation/sequences/audio_execution_agents.h"
#include "foundation/sequences/camrig_virtual_camera_execution_agent.h"
#include "foundation/sequences/execution_element_skip_setter.h"
#include "foundation/sequences/particle_system_execution_agent.h"
#include "foundation/sequences/scene_loading_execution_agent.h"
#include "foundation/setup/build_info.h"
#include "foundation/setup/error_handling.h"
#include "foundation/setup/force_caching.h"
#include "foundation/setup/fps.h"
#include "foundation/setup/graphics_settings_controller.h"
#include "foundation/setup/startup.h"
#include "foundation/spawners/addressable_spawners.h"
#include "foundation/spawners/material_spawner.h"
#include "foundation/spawners/spawner.h"

namespace foundation {

// VorunGames has to be opened first, since the namespaces after it are found inside it.
void RegisterTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    using namespace ExecutionSequenceManagement;
    using namespace Spawners;
    using namespace Utils;

    catalog.Add<CustomEventTrigger, TriggerEnterAggregator>();
    // Registry::Registry needs its qualifier, because the class shares its namespace's name.
    catalog
        .Add<Pool::PoolAgent, Pool::PoolsManager, Pool2::Pools2Manager, Registry::Registry, Registry::RegistryAgent>();
    catalog.Add<AssetsManagement::AddressableAssetsLoader, AssetsManagement::ReferencedAssetsLoader>();
    // Goes in through a call of its own, so keep it out of the plain list of spawners that
    // follows.
    catalog.AddQualified<Spawner>();
    // PoolSpawner needs its own entry although it derives from Spawner; its Describe takes over
    // the base's fields.
    catalog.Add<PoolSpawner, AddressableSpawner, AddressablePoolSpawner, MaterialSpawner>();
    catalog.Add<ExecutionGroup, ExecutionElementSkipSetter, StackManager, StackElement, AnimationExecutionAgent,
                NestedAnimationExecutionSwitcher, AudioSourceExecutionAgent, AudioMixerSnapshotTransitionExecutionAgent,
                CamrigVirtualCameraExecutionAgent, ParticleSystemExecutionAgent, SceneLoadingExecutionAgent>();
    catalog.Add<UI::Screens::ScreensManager, UI::Screens::ScreenController, UI::Screens::QueueManager>();
    // A template such as AbstractComponentsForceCaching is no type by itself, so a look-up for
    // another component needs a concrete subclass, listed here like CollidersForceCaching.
    catalog.Add<DeleteAllPrefstore, ApplicationConfiguration, BuildInfo, UIAppVersion, FPS, CollidersForceCaching,
                GraphicsSettingsController, ErrorHandling>();

    // The hooks are passed as plain functions without an object, so each must be static.
    catalog.AddStartupHook(OverlayScreenLoader::Load);
    catalog.AddStartupHook(PermanentResourceLoader::Load);
    catalog.AddStartupHook(GraphicsSettingsController::LoadAndApply);
}

}  // namespace foundation

/*
 * Adds the concrete camera components to the engine's catalog, grouped by the job they do. Shared
 * bases such as AbstractLookAtPoint and CamrigContinuousImpulseSource are not added themselves;
 * only their final or usable subclasses are.
 */
#include "presentation/types.h"

#include "presentation/cameras/field_of_view_syncers.h"
#include "presentation/cameras/impulse_listeners.h"
#include "presentation/cameras/impulse_sources.h"
#include "presentation/cameras/look_at_points.h"
#include "presentation/cameras/pool_switchers.h"
#include "presentation/cameras/queue_elements.h"
#include "presentation/cameras/switching_reactions.h"
#include "presentation/cameras/target_bounds_offset.h"

void presentation::RegisterCamerasTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    using namespace VorunGames::Camrig;
    catalog.Add<CamrigCamerasPool, CamrigCamerasPoolFollowSwitcher, CamrigCamerasPoolTrackingTargetSwitcher,
                CamrigCamerasPoolCloseRangeAimingSwitcher, CamrigCamerasPoolLookAtDestination,
                CamrigCamerasPoolLookAtTarget, CamrigTargetBoundsOffsetExtention>();
    catalog.Add<MainCameraFieldOfViewSyncer, Cameras::ParentCameraFieldOfViewSync>();
    // These reactions are declared in the global namespace, so they need neither of the using
    // directives above.
    catalog.Add<CamrigSwitchingAnimationPlayer, CamrigSwitchingMainCameraLayers, CamrigSwitchingParticlesActivator>();
    // UI::Screens is reached through the directive for VorunGames.
    catalog.Add<UI::Screens::CamrigSwitcherQueueElement, UI::Screens::CamrigWorldScreenQueueElement>();
    catalog.Add<NoiseToCamrigImpulse, CamrigEnableImpulseSource, CamrigFlybyImpulse, CamrigHitImpulse,
                CamrigGlobalImpulseListener>();
    // The rigidbody listener goes through AddQualified, unlike the other types here, so keep it
    // apart when regrouping.
    catalog.AddQualified<CamrigRigidbodyImpulseListener>();
}

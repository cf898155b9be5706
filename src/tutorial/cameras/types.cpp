/*
 * Registers the camera types of the tutorial with the catalog it is handed: first the view
 * controllers, then the impulse sources with their listener, then the extensions. It keeps no
 * state, and a new camera type has to be listed here to be registered with them.
 */
#include "tutorial/types.h"

#include "tutorial/cameras/death_view.h"
#include "tutorial/cameras/extensions.h"
#include "tutorial/cameras/flight_views.h"
#include "tutorial/cameras/impulses.h"
#include "tutorial/cameras/missiles_view.h"

void tutorial::RegisterCamerasTypes(engine::Catalog& catalog) {
    catalog.Add<CamrigFollowViewController, CamrigTargetTrackingViewController, CamrigTargetAttackViewController,
                CamrigMissilesTrackingCameraController, CamrigDeathCameraController>();
    catalog.Add<CamrigAfterburnerImpulseSource, CamrigGunImpulseSource, CamrigLauncherImpulseSource,
                CamrigVelocityImpulseSource, CamrigHullHitImpulseSource, CamrigOnEnableImpulseSource,
                CamrigRigidbodyImpulseListener>();
    catalog.Add<CamrigBoundsOffsetExtention, CamrigGyroPositionExtention, CamrigGyroRotationExtention>();
}

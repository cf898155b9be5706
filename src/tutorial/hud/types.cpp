/*
 * Registers the HUD's component types with the engine's catalog, in one call for each group:
 * placement, flight controls, weapon controls, radar displays and gauges. The types are passed as
 * template arguments, so their headers have to be included here. A new HUD component needs both
 * its header and a place in a call.
 */
#include "tutorial/types.h"

#include "tutorial/hud/flight_controls.h"
#include "tutorial/hud/gauges.h"
#include "tutorial/hud/placement.h"
#include "tutorial/hud/radar_displays.h"
#include "tutorial/hud/weapon_controls.h"

void tutorial::RegisterHudTypes(engine::Catalog& catalog) {
    catalog.Add<UIScreenSpaceTransformAnchorContainer, UIVelocityDirectionController, UIMarkerController,
                UIWorldDepthContainer, UICameraDepthOfFieldSync, UITransformNoise, RootOnCreation>();
    catalog.Add<UIAircraftFlightAligningController, UIDraggableContainer, UIThrottleController, UIAutoTarget>();
    catalog.Add<UIGunIndicatorController, UICMIndicatorController, UILaunhcerIndicatorController, UILauncherSlot,
                UIMissileFlaresActivationController>();
    catalog.Add<UIRadarIndicatorController, UIRadarThreat, UITargetTrackingManager, UIRadarCameraFieldOfViewScaller>();
    catalog.Add<UIAltitudeIndicatorController, UIRigidbodySpeedIndicatorController, UIAttitudeGridController,
                UIHullIndicatorController, UIThrottleIndicatorController>();
}

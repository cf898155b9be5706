/*
 * Hands the HUD's component classes to the engine's catalog in one function, group by group:
 * screen anchors and aim markers, touch controls and their blockers, readouts, target markers, and
 * the attitude grid. The classes are named only as template arguments; no object is made here.
 */
#include "presentation/types.h"

#include "presentation/hud/aim_overlays.h"
#include "presentation/hud/control_blockers.h"
#include "presentation/hud/grid_elements.h"
#include "presentation/hud/labels.h"
#include "presentation/hud/marker_parts.h"
#include "presentation/hud/panel_animators.h"
#include "presentation/hud/readout_labels.h"
#include "presentation/hud/ui_attitude_controller.h"
#include "presentation/hud/ui_marker_labels_clearance.h"
#include "presentation/hud/ui_markers_controller.h"
#include "presentation/hud/ui_radial_progressbar.h"
#include "presentation/hud/ui_screen_space_anchor.h"

// The three using-directives stay inside the function body, and VorunGames comes first because
// Controls and UI are looked up through it. A class name that existed in two of the opened
// namespaces would be ambiguous in the lists below and would have to be qualified.
void presentation::RegisterHudTypes(engine::Catalog& catalog) {
    using namespace VorunGames;
    using namespace Controls;
    using namespace UI;

    catalog
        .Add<Labels::GeometryLabel, Labels::GunLabel, UIWorldToScreen, UIScreenSpaceAnchor, UICanvasCameraConfigurator,
             UIElementLookToCanvasCenter, UIVelocityDirection, UIAimingPointController, UIAimMarkerController,
             UIAimMarkerAnimatorController, UIAimDistanceController, UIRadialProgressbar, UIAimDistanceFillFlip>();
    catalog.AddQualified<UIDraggableContainer>();
    catalog.Add<UIDirectionControl, UIThrottleControl, UIAfterburnerControl, UIGunControl, UIAimingPointControl,
                UIMarkerSelector, PlayerAfterburnerControlBlocker, PlayerThrottleControlBlocker,
                PlayerAimingPointControlBlocker, PlayerDirectionControlBlocker, PlayerGunControlBlocker,
                PlayerMarkerSelectionBlocker>();
    catalog.Add<UIAltitudeIndicator, UISpeedIndicator, UIThrottleLabel, UIGunAmmoLabel, UIAfterburnerCooldownLabel,
                UIGunRechargingLabel, UIGunAnimatorController, UIThrottleAnimatorController, UIGunNameLabel,
                ControlsTriggerExtension>();
    catalog.Add<UIMarkersController, UIMarkersTeamColorController, UIVehicleMarkerAnimatorController,
                MarkerDistanceLabelController, MarkerVehicleLabel, UIMarkerLabelsClearance>();
    // Grid, like Labels above, is not opened by a using-directive, so its classes keep their
    // prefix.
    catalog.Add<Grid::UIGrid, Grid::UIGridFOVController, Grid::UIGridTextElement, Grid::UIGridGameObjectSwitcherElement,
                UIAttitudeController>();
}

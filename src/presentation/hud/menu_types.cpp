/*
 * Adds the component types of the menus to the engine's catalog, in three groups: toggles with the
 * progress bar and mail, listeners for the graphics settings, and animations.
 */
#include "presentation/hud/fading_animation_controller.h"
#include "presentation/hud/graphics_settings_listeners.h"
#include "presentation/hud/progressbar.h"
#include "presentation/hud/send_mail.h"
#include "presentation/hud/transition_animations.h"
#include "presentation/hud/ui_toggle_group.h"
#include "presentation/types.h"

void presentation::RegisterMenuTypes(engine::Catalog& catalog) {
    using namespace VorunGames::UI;
    using namespace VorunGames::Utils;
    // The using directives above let namespaced types share these lists with global ones such as
    // Progressbar and SendMail.
    catalog.Add<UIToggleGroup, UIToggleGroupForceSwitcher, Progressbar, SendMail>();
    catalog.Add<GraphicsSettingsImageQualityToggleGroupListener, GraphicsSettingsObjectsDetailsToggleGroupListener,
                GraphicsSettingsPostProcessingToggleGroupListener, GraphicsSettingsShadowsToggleGroupListener,
                GraphicsSettingsTargetFPSToggleGroupListener, GraphicsSettingsTexturesDetailsToggleGroupListener,
                GraphicsSettingsShadowsLightSwitcher>();
    catalog.Add<FadingAnimationController, VehicleSwitcherAnimation, AnimationDisabler>();
}

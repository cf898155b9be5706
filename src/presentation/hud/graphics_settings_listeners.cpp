/*
 * Brings a toggle group or a light in line with a graphics setting, first from the stored value
 * and then at each change event.
 */
#include "presentation/hud/graphics_settings_listeners.h"

#include "engine/render/light.h"
#include "presentation/hud/ui_toggle_group.h"

namespace VorunGames::Utils {

void GraphicsSettingListener::Describe(engine::TypeBuilder<GraphicsSettingListener>& type) {
    type.Field("settings", &GraphicsSettingListener::settings);
}

void GraphicsSettingListener::OnStarted() {
    ((*settings).*m_onChange).AddListener(engine::Bind(this, &GraphicsSettingListener::Apply));
    // The event reports later changes only, so the stored value is applied by hand.
    Apply(m_setting.Get());
}

void GraphicsSettingListener::Apply(int value) {
    Find<UI::UIToggleGroup>()->ForceSwitch(value);
}

void GraphicsSettingsShadowsLightSwitcher::Apply(int value) {
    // Only the value 1 turns the light on.
    Find<engine::Light>()->SetEnabled(value == 1);
}

}  // namespace VorunGames::Utils

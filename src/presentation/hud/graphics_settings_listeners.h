/*
 * Declares listeners that each follow one graphics setting. The base class takes a stored setting
 * and the event that reports its changes, subscribes on start and passes values to the virtual
 * Apply. Most subclasses only choose that pair and inherit the toggle group behaviour, while the
 * last one replaces Apply to switch a light.
 */
#pragma once

#include "foundation/setup/graphics_settings_controller.h"

namespace VorunGames::Utils {

/// Follows one graphics setting from when it starts: by default with the toggle group on its node.
/// Writing the setting is left to the bindings of that group.
class GraphicsSettingListener : public engine::Component {
public:
    using Settings = GraphicsSettingsController;
    using ChangeEvent = VorunEvent<int> Settings::*;

    // It must be assigned before the component starts, since OnStarted dereferences it to reach
    // the event.
    engine::Ref<Settings> settings;

    static void Describe(engine::TypeBuilder<GraphicsSettingListener>& type);

    void OnStarted() override;

protected:
    // Both arguments must belong to the same setting, which nothing checks. A mixed pair would
    // start from one setting and then follow another.
    GraphicsSettingListener(Settings::Stored setting, ChangeEvent onChange)
        : m_setting(setting), m_onChange(onChange) {}

    // The base class binds this method for the event and also calls it on start. As it is virtual,
    // an override receives both the first value and the later ones.
    virtual void Apply(int value);

private:
    Settings::Stored m_setting;
    // A pointer to a member names the event without an object, so subclasses can pass it from
    // their constructors, before settings is assigned.
    ChangeEvent m_onChange;
};

class GraphicsSettingsImageQualityToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsImageQualityToggleGroupListener()
        : GraphicsSettingListener(Settings::imageQuality, &Settings::onImageQualityChange) {}
};

class GraphicsSettingsObjectsDetailsToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsObjectsDetailsToggleGroupListener()
        : GraphicsSettingListener(Settings::objectsDetails, &Settings::onObjectsDetailsChange) {}
};

class GraphicsSettingsPostProcessingToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsPostProcessingToggleGroupListener()
        : GraphicsSettingListener(Settings::postProcessing, &Settings::onPostProcessingChange) {}
};

class GraphicsSettingsShadowsToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsShadowsToggleGroupListener()
        : GraphicsSettingListener(Settings::shadows, &Settings::onShadowsChange) {}
};

class GraphicsSettingsTargetFPSToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsTargetFPSToggleGroupListener()
        : GraphicsSettingListener(Settings::targetFPS, &Settings::onFPSChange) {}
};

class GraphicsSettingsTexturesDetailsToggleGroupListener final : public GraphicsSettingListener {
public:
    GraphicsSettingsTexturesDetailsToggleGroupListener()
        : GraphicsSettingListener(Settings::texturesDetails, &Settings::onTexturesDetailsChange) {}
};

/// Keeps the light on its node on only while shadows are.
class GraphicsSettingsShadowsLightSwitcher final : public GraphicsSettingListener {
public:
    // It follows the same pair as the toggle group listener for shadows, so one change reaches
    // both, in whatever order they subscribed.
    GraphicsSettingsShadowsLightSwitcher() : GraphicsSettingListener(Settings::shadows, &Settings::onShadowsChange) {}

private:
    void Apply(int value) override;
};

}  // namespace VorunGames::Utils

#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "engine/ui/text.h"
#include "foundation/assets/assets_provider.h"
#include "foundation/events/vorun_invoker.h"
#include "foundation/events/vorun_timer.h"

namespace VorunGames::UI {

/// A speed as the HUDs show it.
inline float KilometresAnHour(float metresASecond) {
    return metresASecond * 3.6F;
}

/// Rewrites the text on its node every `updateTime` seconds while its hub holds an aircraft.
/// The text is wiped when that aircraft is gone.
class AbstractTickingLabel : public Controls::AbstractControlTargetHandler {
public:
    float updateTime = 0.1F;
    std::string format;

    static void Describe(engine::TypeBuilder<AbstractTickingLabel>& type);

protected:
    explicit AbstractTickingLabel(std::string defaultFormat) : format(std::move(defaultFormat)) {}

    virtual void Write(engine::Text& text, const engine::Node& aircraft) = 0;

    void StartTicking() { m_invoker.Start(updateTime); }

    void OnCreated() override;
    void OnEnabled() override { StartTicking(); }
    void OnLateFrame() override { m_invoker.Update(); }
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

private:
    void OnUpdate();

    Utils::VorunInvoker m_invoker;
    engine::Ref<engine::Node> m_target;
};

/// In metres above the sea.
class UIAltitudeIndicator final : public AbstractTickingLabel {
public:
    UIAltitudeIndicator() : AbstractTickingLabel("{0:0}") {}

private:
    void Write(engine::Text& text, const engine::Node& aircraft) override;
};

/// In kilometres an hour.
class UISpeedIndicator final : public AbstractTickingLabel {
public:
    UISpeedIndicator() : AbstractTickingLabel("{0:0}") {}

private:
    void Write(engine::Text& text, const engine::Node& aircraft) override;
};

class UIThrottleLabel final : public AbstractTickingLabel {
public:
    UIThrottleLabel() : AbstractTickingLabel("{0:0} %") {}

private:
    void Write(engine::Text& text, const engine::Node& aircraft) override;
};

/// The rounds that are left, and the size of the magazine.
class UIGunAmmoLabel final : public AbstractTickingLabel {
public:
    UIGunAmmoLabel() : AbstractTickingLabel("{0:0}/{1:0}") {}

private:
    void Write(engine::Text& text, const engine::Node& aircraft) override;
};

/// Counts down the seconds that an event of the aircraft announces. It keeps its last text; an animator hides it.
class AbstractCountdownLabel : public AbstractTickingLabel {
protected:
    AbstractCountdownLabel() : AbstractTickingLabel("{0:1}") {}

    virtual Utils::VorunEvent<float>& StartEvent(const engine::Node& aircraft) const = 0;

    void Write(engine::Text& text, const engine::Node& aircraft) override;
    void OnEnabled() override {}
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    Utils::VorunTimer m_timer;

private:
    void OnStart(float duration);
};

class UIAfterburnerCooldownLabel final : public AbstractCountdownLabel {
    Utils::VorunEvent<float>& StartEvent(const engine::Node& aircraft) const override;
    void Write(engine::Text& text, const engine::Node& aircraft) override;
};

class UIGunRechargingLabel final : public AbstractCountdownLabel {
    Utils::VorunEvent<float>& StartEvent(const engine::Node& aircraft) const override;
    void OnLateFrame() override;
};

/// Shows the term that the aircraft's gun asset is named by, as soon as that is loaded.
class UIGunNameLabel final : public Controls::AbstractControlTargetHandler {
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override {}
    engine::Routine WaitGunLoading(engine::Ref<AssetsManagement::IAssetsProvider> loader);
};

}  // namespace VorunGames::UI

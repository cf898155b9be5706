/*
 * Writes an aircraft's readings into HUD texts. For the ticking labels, a new target enables the
 * component, late frames drive the invoker, and its event reaches the virtual Write through
 * OnUpdate. Countdown labels wait for an event of the aircraft before they start to tick. The
 * gun's name is no reading: a routine sets it once the asset has loaded.
 */
#include "presentation/hud/readout_labels.h"

#include "foundation/assets/assets_loaders.h"
#include "presentation/hud/labels.h"

namespace VorunGames::UI {

using engine::Node;
using engine::Ref;
using engine::Text;

void AbstractTickingLabel::Describe(engine::TypeBuilder<AbstractTickingLabel>& type) {
    type.Field("updateTime", &AbstractTickingLabel::updateTime).Field("format", &AbstractTickingLabel::format);
}

void AbstractTickingLabel::OnCreated() {
    // The listener is in place before the base class runs, so no target can start the ticking
    // without it.
    m_invoker.onInvoke.AddListener(engine::Bind(this, &AbstractTickingLabel::OnUpdate));
    AbstractControlTargetHandler::OnCreated();
}

void AbstractTickingLabel::OnControlTargetSet(const Ref<Node>& target) {
    // The target is stored before enabling, because OnEnabled may start the ticks that read it.
    m_target = target;
    SetEnabled(true);
}

void AbstractTickingLabel::OnControlTargetBreak(const Ref<Node>& target) {
    m_target = nullptr;
    SetEnabled(false);
    // A null target means the aircraft is gone. When a node is passed, the old text stays until
    // the next write.
    if (!target) {
        Find<Text>()->SetText("");
    }
}

void AbstractTickingLabel::OnUpdate() {
    if (m_target) {
        Write(*Find<Text>(), *m_target);
    }
}

void UIAltitudeIndicator::Write(Text& text, const Node& aircraft) {
    text.SetText(format, {aircraft.position().y});
}

void UISpeedIndicator::Write(Text& text, const Node& aircraft) {
    // The length of the vector counts, whatever its direction: 250 metres a second shows as 900.
    const float speed = glm::length(aircraft.FindInChildren<Flight::IVelocityProvider>()->LocalVelocity());
    text.SetText(format, {KilometresAnHour(speed)});
}

void UIThrottleLabel::Write(Text& text, const Node& aircraft) {
    // A throttle of 0.75 shows as 75.
    text.SetText(format, {aircraft.FindInChildren<Flight::IThrottleProvider>()->Throttle() * 100});
}

void UIGunAmmoLabel::Write(Text& text, const Node& aircraft) {
    const DamageModel::IShotProvider& gun = *aircraft.FindInChildren<DamageModel::IShotProvider>();
    text.SetText(format, {static_cast<double>(gun.Current()), static_cast<double>(gun.Ammo())});
}

void AbstractCountdownLabel::Write(Text& text, const Node& /*aircraft*/) {
    text.SetText(format, {m_timer.Remaining()});
}

void AbstractCountdownLabel::OnControlTargetSet(const Ref<Node>& target) {
    StartEvent(*target).AddListener(engine::Bind(this, &AbstractCountdownLabel::OnStart));
    AbstractTickingLabel::OnControlTargetSet(target);
}

void AbstractCountdownLabel::OnControlTargetBreak(const Ref<Node>& target) {
    // With a null target there is no node left on which to look up the event.
    if (target) {
        StartEvent(*target).RemoveListener(engine::Bind(this, &AbstractCountdownLabel::OnStart));
    }
    m_timer.Stop();
    AbstractTickingLabel::OnControlTargetBreak(target);
}

void AbstractCountdownLabel::OnStart(float duration) {
    // The timer starts before the ticks, so that the first write already reads the new duration.
    // Ticking has to start here because OnEnabled is empty for countdown labels.
    m_timer.Start(duration);
    StartTicking();
}

Utils::VorunEvent<float>& UIAfterburnerCooldownLabel::StartEvent(const Node& aircraft) const {
    return aircraft.FindInChildren<Flight::IAfterburnerProvider>()->onCooldownStart();
}

void UIAfterburnerCooldownLabel::Write(Text& text, const Node& aircraft) {
    // This timer advances only when the text is about to be written, unlike that of the recharging
    // label, which advances in each late frame.
    m_timer.Update();
    AbstractCountdownLabel::Write(text, aircraft);
}

Utils::VorunEvent<float>& UIGunRechargingLabel::StartEvent(const Node& aircraft) const {
    return aircraft.FindInChildren<DamageModel::IShootingProvider>()->onRechargingStart();
}

void UIGunRechargingLabel::OnLateFrame() {
    m_timer.Update();
    AbstractCountdownLabel::OnLateFrame();
}

void UIGunNameLabel::OnControlTargetSet(const Ref<Node>& target) {
    const auto loader =
        target->FindInChildren<Labels::GunLabel>()->FindInChildren<AssetsManagement::ReferencedAssetsLoader>();
    // A wait for the previous aircraft must end here, or it could finish later and overwrite the
    // new gun's name.
    StopAllRoutines();
    StartRoutine(WaitGunLoading(loader));
}

engine::Routine UIGunNameLabel::WaitGunLoading(Ref<AssetsManagement::IAssetsProvider> loader) {
    // The reference is tested again after each frame; once it is null the wait ends and the label
    // keeps its term.
    while (loader && !loader->IsLoaded()) {
        co_yield engine::NextFrame();
    }
    if (loader) {
        Find<engine::LocalizedText>()->SetTerm(loader->Current().at(0)->name());
    }
}

}  // namespace VorunGames::UI

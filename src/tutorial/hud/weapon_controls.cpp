/*
 * Links the weapon buttons with the weapons and shows the state of both. Presses go from a button
 * to its weapon; shots, launches and reloads come back as events that set animator triggers, while
 * counts and pylons are read each frame. The combined button reaches the weapons through the flare
 * and launcher displays, so their marks and sounds come with it.
 */
#include "tutorial/hud/weapon_controls.h"

#include "local/hull/spawner.h"
#include "tutorial/hud/anchor_container.h"

using engine::AudioSource;
using engine::Bind;
using engine::Node;
using engine::Ref;
using GunButton = UIGunIndicatorController;
using FlareDisplay = UICMIndicatorController;
using Pylons = UILaunhcerIndicatorController;
using CombinedButton = UIMissileFlaresActivationController;

void GunButton::Describe(engine::TypeBuilder<GunButton>& type) {
    type.Field("shooter", &GunButton::shooter)
        .Field("label", &GunButton::label)
        .Field("ammo", &GunButton::ammo)
        .Field("recharging", &GunButton::recharging)
        .Method("OnPointerDown", &GunButton::OnPointerDown)
        .Method("OnPointerUp", &GunButton::OnPointerUp);
}

void GunButton::OnCreated() {
    shooter->onShootingStatus.AddListener(Bind(this, &GunButton::OnShootingStatus));
    shooter->onRechargingStatus.AddListener(Bind(this, &GunButton::OnRechargingStatus));
}

void GunButton::OnShootingStatus(Shooter::ShootingStatus status) {
    animator().SetTrigger(status == Shooter::ShootingStatus::active ? ACTIVE : STANDBY);
}

void GunButton::OnRechargingStatus(Shooter::RechargingStatus status) {
    // Ends a countdown that is still running, so that two never write to the same label and none
    // goes on once the gun is ready.
    StopAllRoutines();
    if (status == Shooter::RechargingStatus::recharging) {
        animator().SetTrigger(RECHARGING);
        StartCountdown(recharging, shooter->recharging);
    } else {
        Find<AudioSource>()->Play();
        animator().SetTrigger(READY);
    }
}

void FlareDisplay::Describe(engine::TypeBuilder<FlareDisplay>& type) {
    type.Field("flares", &FlareDisplay::flares)
        .Field("label", &FlareDisplay::label)
        .Field("ammo", &FlareDisplay::ammo)
        .Method("Activate", &FlareDisplay::Activate);
}

void FlareDisplay::OnCreated() {
    flares->onShot.AddListener(Bind(this, &FlareDisplay::Mark));
}

void FlareDisplay::Activate() {
    Find<AudioSource>()->Play();
    // Answers the press itself, before the flares are asked to fire. Shots are marked through
    // `onShot`.
    Mark();
    flares->Activate();
}

void Pylons::Describe(engine::TypeBuilder<Pylons>& type) {
    type.Field("slot", &Pylons::slot).Field("launcher", &Pylons::launcher).Method("Launch", &Pylons::Launch);
}

void Pylons::OnCreated() {
    launcher->onLaunch.AddListener(Bind(this, &Pylons::Mark));
}

void Pylons::OnStarted() {
    for (int i = 0; i < launcher->node().childCount(); ++i) {
        Node& pylon = launcher->node().child(i);
        const Ref<Node> copy = engine::Clone(*slot, node());
        copy->SetName(pylon.name());
        copy->Find<UIScreenSpaceTransformAnchorContainer>()->anchor = pylon;
        // The index must agree with the launcher's `selector`, so the order of the pylons below
        // the launcher matters. Init also has to run before the slot's first OnFrame, which uses
        // the launcher and the pylon.
        copy->Find<UILauncherSlot>()->Init(launcher, pylon, i);
    }
}

void Pylons::Launch() {
    Mark();
    launcher->Launch();
}

void UILauncherSlot::Describe(engine::TypeBuilder<UILauncherSlot>& type) {
    type.Field("localize", &UILauncherSlot::localize)
        .Field("toggle", &UILauncherSlot::toggle)
        .Field("text", &UILauncherSlot::text);
}

void UILauncherSlot::Init(const Ref<Launcher>& launcher, const Ref<Node>& slot, int id) {
    m_launcher = launcher;
    m_slot = slot;
    m_id = id;
    text->SetText(std::to_string(id + 1));
    // Read once, so the name stays after the launch, when only the toggle goes off. A pylon that
    // has a child needs a Spawner with its origin set.
    localize->SetTerm(slot->childCount() == 0 ? "empty" : slot->Find<Spawner>()->origin->name());
}

void UILauncherSlot::OnFrame() {
    animator().SetBool(SHOW, m_id == m_launcher->selector);
    toggle->SetOn(m_slot->childCount() > 0);
}

void CombinedButton::Describe(engine::TypeBuilder<CombinedButton>& type) {
    type.Field("uiLauncher", &CombinedButton::uiLauncher).Field("uiFlares", &CombinedButton::uiFlares);
}

void CombinedButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    // A press during the click is ignored, so one Waiter runs at a time. The sound must start
    // before the routine, which would otherwise find it silent and decide at once.
    if (!m_audio->isPlaying()) {
        m_down = true;
        m_audio->Play();
        StartRoutine(Waiter());
    }
}

engine::Routine CombinedButton::Waiter() {
    while (m_audio->isPlaying()) {
        co_yield engine::NextFrame();
    }
    // With a click of 0.3 seconds, a release after 0.1 launches a missile, but only when the click
    // ends. A button still held at 0.3 fires flares.
    if (m_down) {
        uiFlares->Activate();
    } else {
        uiLauncher->Launch();
    }
}

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"
#include "local/weapons/counter_measure.h"
#include "local/weapons/launcher.h"
#include "local/weapons/shooter.h"
#include "tutorial/hud/indicator.h"

/// The gun button, with the gun's name, its rounds and the countdown of a reload.
class UIGunIndicatorController final : public Indicator, public engine::IPressHandler {
public:
    static constexpr std::string_view STANDBY = "Standby";
    static constexpr std::string_view ACTIVE = "Active";
    static constexpr std::string_view READY = "Ready";
    static constexpr std::string_view RECHARGING = "Recharging";

    engine::Ref<Shooter> shooter;
    engine::Ref<engine::LocalizedText> label;
    engine::Ref<engine::Text> ammo;
    engine::Ref<engine::Text> recharging;

    static void Describe(engine::TypeBuilder<UIGunIndicatorController>& type);

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { shooter->Activate(); }
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { shooter->Disable(); }

private:
    void OnCreated() override;
    void OnStarted() override { label->SetTerm(shooter->name()); }
    void OnLateFrame() override { ShowCount(*ammo, shooter->current, shooter->ammo); }
    void OnDisabled() override { StopAllRoutines(); }
    void OnShootingStatus(Shooter::ShootingStatus status);
    void OnRechargingStatus(Shooter::RechargingStatus status);
};

/// Shows the flares that are left, and fires them.
class UICMIndicatorController final : public Indicator {
public:
    static constexpr std::string_view MARK = "Mark";

    engine::Ref<CounterMeasure> flares;
    engine::Ref<engine::LocalizedText> label;
    engine::Ref<engine::Text> ammo;

    static void Describe(engine::TypeBuilder<UICMIndicatorController>& type);

    void Activate();

private:
    void OnCreated() override;
    void OnStarted() override { label->SetTerm(flares->name()); }
    void OnLateFrame() override { ShowCount(*ammo, flares->current, flares->ammo); }
    void Mark() { animator().SetTrigger(MARK); }
};

/// Lays a slot over each pylon, and launches.
class UILaunhcerIndicatorController final : public Indicator {
public:
    static constexpr std::string_view MARK = "Mark";

    engine::Ref<engine::Node> slot;  ///< A template with a UILauncherSlot and an anchor container.
    engine::Ref<Launcher> launcher;

    static void Describe(engine::TypeBuilder<UILaunhcerIndicatorController>& type);

    void Launch();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Mark() { animator().SetTrigger(MARK); }
};

/// Shows what hangs on one pylon, and whether that launches next.
class UILauncherSlot final : public Indicator {
public:
    static constexpr std::string_view SHOW = "Show";

    engine::Ref<engine::LocalizedText> localize;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> text;

    static void Describe(engine::TypeBuilder<UILauncherSlot>& type);

    void Init(const engine::Ref<Launcher>& launcher, const engine::Ref<engine::Node>& slot, int id);

private:
    void OnFrame() override;

    engine::Ref<engine::Node> m_slot;
    int m_id = 0;
    engine::Ref<Launcher> m_launcher;
};

/// Launches a missile on a short press, and fires flares on one that outlasts the click of the source beside it.
class UIMissileFlaresActivationController final : public engine::Component, public engine::IPressHandler {
public:
    engine::Ref<UILaunhcerIndicatorController> uiLauncher;
    engine::Ref<UICMIndicatorController> uiFlares;

    static void Describe(engine::TypeBuilder<UIMissileFlaresActivationController>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& /*event*/) override { m_down = false; }

private:
    void OnCreated() override { m_audio = Find<engine::AudioSource>(); }
    void OnEnabled() override { m_down = false; }
    engine::Routine Waiter();

    engine::Ref<engine::AudioSource> m_audio;
    bool m_down = false;
};

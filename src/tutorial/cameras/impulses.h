#pragma once

#include "local/hull/hull.h"
#include "local/weapons/launcher.h"
#include "local/weapons/shooter.h"
#include "presentation/cameras/impulse_listeners.h"
#include "presentation/cameras/impulse_sources.h"

/// Shakes while the afterburner burns. Author it disabled.
class CamrigAfterburnerImpulseSource final : public VorunGames::Camrig::CamrigContinuousImpulseSource {
public:
    engine::Ref<AircraftFlight> flight;

    static void Describe(engine::TypeBuilder<CamrigAfterburnerImpulseSource>& type);

private:
    void OnCreated() override;
    void OnAfterburner(AircraftFlight::AfterburnerStatus status);
};

/// Shakes while the gun fires. Author it disabled.
class CamrigGunImpulseSource final : public VorunGames::Camrig::CamrigContinuousImpulseSource {
public:
    engine::Ref<Shooter> shooter;

    static void Describe(engine::TypeBuilder<CamrigGunImpulseSource>& type);

private:
    void OnCreated() override;
    void OnShootingStatus(Shooter::ShootingStatus status) { SetEnabled(status == Shooter::ShootingStatus::active); }
};

/// One impulse for each launch. Unless authored disabled it shakes in between as well.
class CamrigLauncherImpulseSource final : public VorunGames::Camrig::CamrigContinuousImpulseSource {
public:
    engine::Ref<Launcher> launcher;

    static void Describe(engine::TypeBuilder<CamrigLauncherImpulseSource>& type);

private:
    void OnCreated() override;
};

/// Shakes by the velocity of a body, in its own frame and weighted by `mod`.
class CamrigVelocityImpulseSource final : public VorunGames::Camrig::CamrigContinuousImpulseSource {
public:
    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vec3 mod{1};

    static void Describe(engine::TypeBuilder<CamrigVelocityImpulseSource>& type);

private:
    void OnLateFrame() override;
};

/// One global impulse for each damage to the hull.
class CamrigHullHitImpulseSource final : public engine::ImpulseSource {
public:
    engine::Ref<Hull> hull;

    static void Describe(engine::TypeBuilder<CamrigHullHitImpulseSource>& type);

private:
    void OnCreated() override;
    void OnDamage() { GenerateImpulseAt(VorunGames::Camrig::kGlobalImpulsePoint, defaultVelocity); }
};

class CamrigOnEnableImpulseSource final : public VorunGames::Camrig::CamrigEnableImpulseSource {};

/// Unlike its namesake it can feel global impulses, pushes five times as hard, and turns the other way.
class CamrigRigidbodyImpulseListener final : public VorunGames::Camrig::AbstractRigidbodyImpulseListener {
public:
    bool global = false;

    CamrigRigidbodyImpulseListener() : AbstractRigidbodyImpulseListener(0) {}

    static void Describe(engine::TypeBuilder<CamrigRigidbodyImpulseListener>& type);

private:
    void OnFrame() override;
};

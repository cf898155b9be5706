/*
 * Connects flight, weapon and hull events to camera impulses. The afterburner and gun sources are
 * switched on and off by status events, the launcher and hull sources fire once per event, and the
 * velocity source recomputes its strength each late frame. At the receiving end, the rigidbody
 * listener feels impulses at its own position or at the shared global point.
 */
#include "tutorial/cameras/impulses.h"

using engine::Bind;
using Continuous = VorunGames::Camrig::CamrigContinuousImpulseSource;
using AfterburnerSource = CamrigAfterburnerImpulseSource;
using GunSource = CamrigGunImpulseSource;
using LauncherSource = CamrigLauncherImpulseSource;
using VelocitySource = CamrigVelocityImpulseSource;
using HitSource = CamrigHullHitImpulseSource;
using BodyListener = CamrigRigidbodyImpulseListener;

void AfterburnerSource::Describe(engine::TypeBuilder<AfterburnerSource>& type) {
    type.Base<Continuous>().Field("flight", &AfterburnerSource::flight);
}

void AfterburnerSource::OnCreated() {
    // Subscribed on creation rather than on enabling, because the handler is itself what enables
    // this component.
    flight->onAfterburner.AddListener(Bind(this, &AfterburnerSource::OnAfterburner));
}

void AfterburnerSource::OnAfterburner(AircraftFlight::AfterburnerStatus status) {
    // Any status other than active disables the source.
    SetEnabled(status == AircraftFlight::AfterburnerStatus::active);
}

void GunSource::Describe(engine::TypeBuilder<GunSource>& type) {
    type.Base<Continuous>().Field("shooter", &GunSource::shooter);
}

void GunSource::OnCreated() {
    shooter->onShootingStatus.AddListener(Bind(this, &GunSource::OnShootingStatus));
}

void LauncherSource::Describe(engine::TypeBuilder<LauncherSource>& type) {
    type.Base<Continuous>().Field("launcher", &LauncherSource::launcher);
}

void LauncherSource::OnCreated() {
    // Binds the inherited Generate directly, so a launch does not depend on an enabled state set
    // here.
    launcher->onLaunch.AddListener(Bind(this, &LauncherSource::Generate));
}

void VelocitySource::Describe(engine::TypeBuilder<VelocitySource>& type) {
    // Registered as "rigidbody", although the member is m_rigidbody.
    type.Base<Continuous>().Field("rigidbody", &VelocitySource::m_rigidbody).Field("mod", &VelocitySource::mod);
}

void VelocitySource::OnLateFrame() {
    // Set before the base's late frame, so that it works with this frame's velocity. A local
    // velocity of (0, 2, 100) with mod (1, 0.5, 0.01) gives (0, 1, 1); a 0 in mod removes that
    // axis.
    defaultVelocity = m_rigidbody->LocalVelocity() * mod;
    Continuous::OnLateFrame();
}

void HitSource::Describe(engine::TypeBuilder<HitSource>& type) {
    type.Base<ImpulseSource>().Field("hull", &HitSource::hull);
}

void HitSource::OnCreated() {
    hull->onDamage.AddListener(Bind(this, &HitSource::OnDamage));
}

void BodyListener::Describe(engine::TypeBuilder<BodyListener>& type) {
    type.Base<AbstractRigidbodyImpulseListener>().Field("global", &BodyListener::global);
}

void BodyListener::OnFrame() {
    constexpr float kPush = 5;
    // The global point is where CamrigHullHitImpulseSource raises its impulses. With gain 0.2 the
    // push is 1 and the turn -0.2; the minus sign reverses the turn only.
    Feel(global ? VorunGames::Camrig::kGlobalImpulsePoint : node().position(), gain * kPush, -gain);
}

/*
 * Switches camera pools on and off as aircraft, targets and the trigger come and go. Follow needs
 * an aircraft alone, Tracking a target too, and CloseRange joins five conditions in Evaluate. The
 * last two listen to providers of the current aircraft, so Release has to run before those
 * references are overwritten.
 */
#include "presentation/cameras/pool_switchers.h"

namespace VorunGames::Camrig {

using engine::Bind;
using engine::Node;
using engine::Ref;
using Follow = CamrigCamerasPoolFollowSwitcher;
using Tracking = CamrigCamerasPoolTrackingTargetSwitcher;
using CloseRange = CamrigCamerasPoolCloseRangeAimingSwitcher;

void Follow::OnCreated() {
    // Found before the base call, so that the pool is known if that call already reports an
    // aircraft.
    m_camerasPool = FindInChildren<ICamerasPool>();
    AbstractControlTargetHandler::OnCreated();
}

void Follow::OnControlTargetSet(const Ref<Node>& target) {
    m_camerasPool->SwitchCamera(target, nullptr);
}

void Follow::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    m_camerasPool->DisableAllCameras();
}

void Tracking::OnCreated() {
    m_camerasPool = FindInParents<ICamerasPool>();
    AbstractControlTargetHandler::OnCreated();
}

void Tracking::OnControlTargetSet(const Ref<Node>& target) {
    // Once m_targetProvider is overwritten, the listener on the previous aircraft could no longer
    // be removed.
    Release();
    m_controlTarget = target;
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_targetProvider->onTarget().AddListener(Bind(this, &Tracking::OnTarget));
    // Shows a target that is already held, without waiting for the next event. OnTarget passes
    // m_controlTarget on, so that is set first.
    OnTarget(m_targetProvider->Current());
}

void Tracking::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    Release();
    SetEnabled(false);
}

void Tracking::OnTarget(const Ref<Node>& target) {
    if (target) {
        m_camerasPool->SwitchCamera(m_controlTarget, target);
    } else {
        m_camerasPool->DisableAllCameras();
    }
}

void Tracking::Release() {
    // The exchange lets a repeated call do nothing, and covers the first call, when there is no
    // provider yet.
    if (const auto provider = std::exchange(m_targetProvider, nullptr)) {
        provider->onTarget().RemoveListener(Bind(this, &Tracking::OnTarget));
    }
}

void CloseRange::Describe(engine::TypeBuilder<CloseRange>& type) {
    type.Method("OnCannonActive", &CloseRange::OnCannonActive)
        .Method("OnCannonDeactive", &CloseRange::OnCannonDeactive);
}

void CloseRange::OnCannonActive() {
    m_cannon = true;
    Evaluate();
}

void CloseRange::OnCannonDeactive() {
    m_cannon = false;
    Evaluate();
}

void CloseRange::OnCreated() {
    m_camerasPool = FindInChildren<ICamerasPool>();
    AbstractControlTargetHandler::OnCreated();
}

void CloseRange::OnControlTargetSet(const Ref<Node>& target) {
    Release();
    // First, or a trigger still held from the last aircraft would leave the view on for this one.
    m_cannon = false;
    m_controlTarget = target;
    m_distanceProvider = target->FindInChildren<Navigation::IDistanceProvider>();
    m_aligningProvider = target->FindInChildren<Navigation::IAligningProvider>();
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_distanceProvider->onDistance().AddListener(Bind(this, &CloseRange::OnDistance));
    m_aligningProvider->onAlign().AddListener(Bind(this, &CloseRange::OnAlign));
    m_targetProvider->onTarget().AddListener(Bind(this, &CloseRange::OnTarget));
    // Current values go through the same handlers as later changes. Since m_cannon is false here,
    // Evaluate keeps the view off while old and new conditions are mixed.
    OnDistance(m_distanceProvider->Current());
    OnAlign(m_aligningProvider->Current());
    OnTarget(m_targetProvider->Current());
}

void CloseRange::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    Release();
}

void CloseRange::Evaluate() {
    // With a target in range and aligned, the view comes on when the trigger is pressed. If the
    // target is then lost, it goes off although the trigger is still held.
    if (m_controlTarget && m_currentTarget && m_currentOnDistance && m_currentOnAlign && m_cannon) {
        m_camerasPool->SwitchCamera(m_controlTarget, nullptr);
    } else {
        m_camerasPool->DisableAllCameras();
    }
}

void CloseRange::Release() {
    // m_controlTarget also marks that the listeners are in place, so the providers are not touched
    // before the first aircraft or on a second release. The other conditions keep their values,
    // but Evaluate cannot switch the view on without an aircraft.
    if (std::exchange(m_controlTarget, nullptr)) {
        m_distanceProvider->onDistance().RemoveListener(Bind(this, &CloseRange::OnDistance));
        m_aligningProvider->onAlign().RemoveListener(Bind(this, &CloseRange::OnAlign));
        m_targetProvider->onTarget().RemoveListener(Bind(this, &CloseRange::OnTarget));
    }
    m_camerasPool->DisableAllCameras();
}

}  // namespace VorunGames::Camrig

/*
 * Points a set of camera groups at an aircraft's missiles. Setting the control target looks up the
 * aircraft's radar and launcher and subscribes to the radar. A radar status then chooses the look
 * target and subscribes Refresh to the launcher's list of missiles. From there on, additions and
 * removals drive the cameras.
 */
#include "tutorial/cameras/missiles_view.h"

using engine::Bind;
using View = CamrigMissilesTrackingCameraController;

void View::Describe(engine::TypeBuilder<View>& type) {
    type.Base<AbstractCamrigCameraGroupsPool>().Method("OnTargetBreak", &View::OnTargetBreak);
}

void View::OnControlTargetSet(const engine::Ref<engine::Node>& aircraft) {
    // The old launcher and radar are let go before the lookups below replace the references;
    // afterwards they could no longer be reached to unsubscribe.
    if (m_launcher) {
        m_launcher->activeMissiles.onAdd.RemoveListener(Bind(this, &View::Refresh));
        m_launcher->activeMissiles.onRemove.RemoveListener(Bind(this, &View::Refresh));
    }
    if (m_radar) {
        m_radar->onStatus.RemoveListener(Bind(this, &View::OnRadarStatus));
    }
    AbstractCamrigCameraGroupsPool::OnControlTargetSet(aircraft);
    m_radar = target ? target->Find<Radar>() : nullptr;
    m_launcher = target ? target->FindInChildren<Launcher>() : nullptr;
    if (m_radar) {
        m_radar->onStatus.AddListener(Bind(this, &View::OnRadarStatus));
    }
}

void View::OnTargetBreak() {
    lookTarget = nullptr;
    DisableAllCameras();
}

void View::OnRadarStatus(Radar::Status status) {
    lookTarget = status == Radar::Status::locked ? m_radar->target() : nullptr;
    if (m_launcher) {
        m_launcher->activeMissiles.onAdd.AddListener(Bind(this, &View::Refresh));
        m_launcher->activeMissiles.onRemove.AddListener(Bind(this, &View::Refresh));
        Refresh();
    }
}

void View::Refresh() {
    if (m_launcher->activeMissiles.empty()) {
        DisableAllCameras();
        return;
    }
    SwitchCamera(target, lookTarget);
    // The id is raised before use, so missiles take groups 1, 2, 3 in list order. An empty
    // reference still uses up its number.
    int id = 0;
    for (const engine::Ref<Radar>& missile : m_launcher->activeMissiles) {
        SetGroupTarget(++id, missile ? &missile->node() : nullptr);
    }
}

/*
 * Decides when the follow, tracking and attack views are on. Following starts as soon as an
 * aircraft is set, while the other two poll its navigation or radar in OnLateFrame and act only on
 * changes. That matters because each SwitchCamera call moves on to another camera, so calling it
 * every frame would cycle through them.
 */
#include "tutorial/cameras/flight_views.h"

#include "foundation/execution_order.h"

using engine::Node;
using engine::Ref;
using Follow = CamrigFollowViewController;
using Tracking = CamrigTargetTrackingViewController;
using Attack = CamrigTargetAttackViewController;

namespace {

/// Takes `latest` into `seen`, a node that is gone as none, and says whether that changed it.
bool Notice(Ref<Node>& seen, const Ref<Node>& latest) {
    // A reference to a destroyed node tests false, so it becomes a plain null here and its loss is
    // reported once.
    const Ref<Node> present = latest ? latest : nullptr;
    return std::exchange(seen, present) != present;
}

}  // namespace

void Follow::Describe(engine::TypeBuilder<Follow>& type) {
    type.Base<AbstractCamrigCamerasPool>().ExecutionOrder(VorunGames::Order::kBeforeDefault);
}

void Follow::OnControlTargetSet(const Ref<Node>& aircraft) {
    // Does not call the base, which would turn the cameras off. A null aircraft still does so,
    // through SwitchCamera with nothing to follow.
    target = aircraft;
    SwitchCamera(target, nullptr);
}

void Tracking::Describe(engine::TypeBuilder<Tracking>& type) {
    type.Base<AbstractCamrigCamerasPool>()
        .Method("OnTargetSet", &Tracking::OnTargetSet)
        .Method("OnTargetBreak", &Tracking::OnTargetBreak);
}

void Tracking::OnStarted() {
    // Looked up once from the starting target, which must be set by then. A later change of
    // `target` alters what the cameras follow but not whose navigation is read.
    m_navigation = target->Find<Navigation>();
    DisableAllCameras();
}

void Tracking::OnLateFrame() {
    if (!Notice(m_target, m_navigation->target)) {
        return;
    }
    if (m_target) {
        OnTargetSet(m_target);
    } else {
        OnTargetBreak();
    }
}

void Attack::Describe(engine::TypeBuilder<Attack>& type) {
    type.Base<AbstractCamrigCamerasPool>()
        .Method("OnTargetSet", &Attack::OnTargetSet)
        .Method("OnTargetBreak", &Attack::OnTargetBreak)
        .Method("OnLocking", &Attack::OnLocking)
        .Method("OnLockingBreak", &Attack::OnLockingBreak);
}

void Attack::OnStarted() {
    m_radar = target->Find<Radar>();
    DisableAllCameras();
}

void Attack::OnLateFrame() {
    // The radar overrides lookTarget here, so a value given through OnTargetSet lasts only until
    // the next late frame if the radar disagrees.
    if (Notice(lookTarget, m_radar->target())) {
        if (lookTarget) {
            // The radar can go from one target to the next without a standby, and so without a switch.
            CurrentCamera().lookAt = lookTarget;
        } else {
            DisableAllCameras();
        }
    }
    // Needs both a target and a radar out of standby; losing either ends the view.
    const bool locking = lookTarget && m_radar->status != Radar::Status::standby;
    // Stores the new state and compares it with the old: false, true, true, false switches on at
    // the second frame and off at the fourth.
    if (std::exchange(m_locking, locking) == locking) {
        return;
    }
    if (locking) {
        SwitchCamera(target, lookTarget);
    } else {
        DisableAllCameras();
    }
}

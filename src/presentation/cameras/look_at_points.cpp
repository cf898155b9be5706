/*
 * Moves a node that the pool's cameras look at, towards an aircraft's destination or its target.
 * OnSpawn hands the node to a camera that the spawn provider activates, and the subclasses move it
 * through PointAt. m_aircraft must be set before PointAt runs, as it gives the origin and the axis
 * there.
 */
#include "presentation/cameras/look_at_points.h"

#include "engine/camera/virtual_camera.h"
#include "foundation/execution_order.h"
#include "foundation/spawners/spawn_provider.h"

namespace VorunGames::Camrig {

using engine::Bind;
using engine::Node;
using engine::Ref;
using engine::Vec3;
using AtDestination = CamrigCamerasPoolLookAtDestination;
using AtTarget = CamrigCamerasPoolLookAtTarget;

void AbstractLookAtPoint::Describe(engine::TypeBuilder<AbstractLookAtPoint>& type) {
    // Ahead of the pool, to hear of every copy that it makes.
    type.ExecutionOrder(Order::kInput).Field("maxAngle", &AbstractLookAtPoint::maxAngle);
}

void AbstractLookAtPoint::OnCreated() {
    FindInParents<Spawners::ISpawnProvider>()->onActivate().AddListener(Bind(this, &AbstractLookAtPoint::OnSpawn));
    AbstractControlTargetHandler::OnCreated();
}

void AbstractLookAtPoint::OnSpawn(const Ref<Node>& camera) {
    camera->Find<engine::VirtualCamera>()->lookAt = node();
}

void AbstractLookAtPoint::PointAt(const Vec3& goal) const {
    constexpr float kDistance = 10'000;
    const engine::Quat towards = engine::LookRotation(goal - m_aircraft->position(), m_aircraft->up());
    const float angle = engine::Angle(towards * engine::kForward, m_aircraft->forward());
    // The share limits the turn off the nose: a goal 60 degrees away with a maxAngle of 30 gives
    // 0.5, so the point lies 30 degrees off. A goal dead ahead has an angle of 0 and takes a share
    // of 1, which avoids a division by zero.
    const engine::Quat look = engine::Nlerp(m_aircraft->rotation(), towards, angle > 0 ? maxAngle / angle : 1);
    node().SetPosition(m_aircraft->position() + look * engine::kForward * kDistance);
}

void AtDestination::OnControlTargetSet(const Ref<Node>& target) {
    m_aircraft = target;
    m_destinationProvider = target->FindInChildren<Navigation::IDestinationProvider>();
    SetEnabled(true);
    // The camera may show this aircraft before the next physics step.
    PointAt(target->position() + target->forward());
}

void AtDestination::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    SetEnabled(false);
    m_aircraft = nullptr;
}

void AtDestination::OnPhysicsStep() {
    if (m_aircraft) {
        PointAt(m_destinationProvider->Destination());
    }
}

void AtTarget::OnControlTargetSet(const Ref<Node>& target) {
    m_aircraft = target;
    m_targetProvider = target->FindInChildren<Navigation::ITargetProvider>();
    m_targetProvider->onTarget().AddListener(Bind(this, &AtTarget::OnTarget));
    // Takes up a target that was chosen before the listener was added. m_aircraft has to be set by
    // now, because OnTarget enables the component only when both are present.
    OnTarget(m_targetProvider->Current());
}

void AtTarget::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    if (m_targetProvider) {
        m_targetProvider->onTarget().RemoveListener(Bind(this, &AtTarget::OnTarget));
    }
    m_aircraft = nullptr;
    SetEnabled(false);
}

void AtTarget::OnTarget(const Ref<Node>& target) {
    m_target = target;
    // Without a target the node is no longer moved and stays where the last step put it.
    SetEnabled(m_target && m_aircraft);
}

void AtTarget::OnPhysicsStep() {
    if (m_target && m_aircraft) {
        PointAt(m_target->position());
    }
}

}  // namespace VorunGames::Camrig

/*
 * Switches a view from camera to camera in a ring, with an optional target group per camera.
 * SwitchCamera advances the ring first, and CurrentCamera and group() then refer to the new
 * camera.
 */
#include "tutorial/cameras/abstract_pools.h"

using engine::Node;
using engine::Ref;
using Pool = AbstractCamrigCamerasPool;
using GroupsPool = AbstractCamrigCameraGroupsPool;

void Pool::Describe(engine::TypeBuilder<Pool>& type) {
    type.Field("target", &Pool::target)
        .Method("OnControlTargetSet", &Pool::OnControlTargetSet)
        .Method("OnControlTargetBreak", &Pool::OnControlTargetBreak);
}

void Pool::SwitchCamera(const Ref<Node>& follow, const Ref<Node>& lookAt) {
    engine::VirtualCamera& camera = m_ring.Advance();
    camera.SetEnabled(static_cast<bool>(follow));
    camera.follow = follow;
    camera.lookAt = lookAt ? lookAt : follow;
}

void Pool::OnControlTargetSet(const Ref<Node>& aircraft) {
    DisableAllCameras();
    target = aircraft;
}

void GroupsPool::OnCreated() {
    Pool::OnCreated();
    m_groups = node().FindAllInChildren<engine::TargetGroup>();
}

void GroupsPool::SwitchCamera(const Ref<Node>& follow, const Ref<Node>& lookAt) {
    // Must come first: it advances the index that group() reads. The null look-at is only a
    // placeholder, replaced on the next line.
    Pool::SwitchCamera(follow, nullptr);
    CurrentCamera().lookAt = group().node();
    // A group keeps its members between turns, so old targets are cleared before the new one takes
    // slot 0.
    for (engine::TargetGroup::Member& member : group().members) {
        member.target = nullptr;
    }
    SetGroupTarget(0, lookAt);
}

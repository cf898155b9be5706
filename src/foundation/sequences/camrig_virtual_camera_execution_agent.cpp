/*
 * Hands the picture to one camera of a group by enabling it and disabling the others, then waits
 * for the main camera's blend if asked to. The group is gathered once on creation, so cameras
 * added under the parent later are left alone.
 */
#include "foundation/sequences/camrig_virtual_camera_execution_agent.h"

#include "engine/camera/camera_brain.h"

namespace VorunGames::ExecutionSequenceManagement {

using engine::Ref;
using engine::VirtualCamera;

void CamrigVirtualCameraExecutionAgent::Describe(engine::TypeBuilder<CamrigVirtualCameraExecutionAgent>& type) {
    type.Field("sync", &CamrigVirtualCameraExecutionAgent::sync);
}

void CamrigVirtualCameraExecutionAgent::OnCreated() {
    m_cams = node().parent()->FindAllInChildren<VirtualCamera>();
}

engine::Routine CamrigVirtualCameraExecutionAgent::Process() {
    const Ref<VirtualCamera> own = Find<VirtualCamera>();
    // Enabled ahead of the loop, so that the group is not left without an enabled camera while the
    // others go off.
    own->SetEnabled(true);
    for (const Ref<VirtualCamera>& camera : m_cams) {
        camera->SetEnabled(camera == own);
    }
    if (sync) {
        co_yield UntilLive(own);
    }
}

engine::Routine UntilLive(Ref<VirtualCamera> camera) {
    const Ref<engine::CameraBrain> brain = engine::CameraBrain::Main();
    while (camera && camera->activeAndEnabled() && (brain->isBlending() || !brain->IsLive(camera))) {
        co_yield engine::NextFrame();
    }
}

}  // namespace VorunGames::ExecutionSequenceManagement

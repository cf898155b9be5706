#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/prelude.h"

namespace VorunGames::ExecutionSequenceManagement {

/// A step that makes the virtual camera on its node the only enabled one under its parent.
class CamrigVirtualCameraExecutionAgent final : public engine::Component, public engine::Step {
public:
    /// The step lasts until the blend to the camera has ended.
    bool sync = true;

    static void Describe(engine::TypeBuilder<CamrigVirtualCameraExecutionAgent>& type);

private:
    void OnCreated() override;
    engine::Routine Process() override;

    std::vector<engine::Ref<engine::VirtualCamera>> m_cams;
};

/// Waits until the main camera shows that camera alone, or it has been switched off and so never will.
engine::Routine UntilLive(engine::Ref<engine::VirtualCamera> camera);

}  // namespace VorunGames::ExecutionSequenceManagement

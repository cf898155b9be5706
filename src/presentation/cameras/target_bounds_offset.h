#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/geometry.h"
#include "engine/prelude.h"

namespace VorunGames::Camrig {

/// Moves its camera by shares of the size of the hub's aircraft, so that one view suits every jet.
class CamrigTargetBoundsOffsetExtention final : public engine::CameraExtension {
public:
    float forward = -0.5F;
    float right = 0;
    float up = 0;

    static void Describe(engine::TypeBuilder<CamrigTargetBoundsOffsetExtention>& type);

private:
    void OnCreated() override;
    void AfterStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                    float seconds) override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target);
    void OnControlTargetBreak() { SetEnabled(false); }

    engine::Ref<engine::Node> m_geometry;
    engine::Bounds m_bounds;
};

}  // namespace VorunGames::Camrig

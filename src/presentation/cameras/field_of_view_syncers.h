#pragma once

#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "foundation/execution_order.h"

namespace VorunGames::Camrig {

/// Gives the camera on its node the field of view of another, once the brain has set that.
class AbstractFieldOfViewSyncer : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AbstractFieldOfViewSyncer>& type) {
        type.ExecutionOrder(Order::kAfterCameraRig);
    }

private:
    void OnStarted() override;
    void OnLateFrame() override { m_cam->fieldOfView = m_main->fieldOfView; }
    virtual engine::Ref<engine::Camera> FindSource() const = 0;

    engine::Ref<engine::Camera> m_cam;
    engine::Ref<engine::Camera> m_main;
};

class MainCameraFieldOfViewSyncer final : public AbstractFieldOfViewSyncer {
    engine::Ref<engine::Camera> FindSource() const override { return engine::Camera::Main(); }
};

}  // namespace VorunGames::Camrig

namespace VorunGames::Cameras {

/// Follows the nearest camera above its own.
class ParentCameraFieldOfViewSync final : public Camrig::AbstractFieldOfViewSyncer {
    engine::Ref<engine::Camera> FindSource() const override;
};

}  // namespace VorunGames::Cameras

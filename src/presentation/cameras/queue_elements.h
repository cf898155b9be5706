#pragma once

#include "engine/camera/virtual_camera.h"
#include "foundation/screens/queue_manager.h"

// Steps of a screens queue that switch a virtual camera. Neither waits for a camera that it has switched off.
namespace VorunGames::UI::Screens {

/// Toggles the virtual camera on its node.
class CamrigSwitcherQueueElement final : public engine::Component, public engine::Step, public IQueueStateHandler {
public:
    bool sync = false;  ///< The step lasts until the blend to the camera has ended.

    static void Describe(engine::TypeBuilder<CamrigSwitcherQueueElement>& type);

    void OnQueueState(QueueManager::QueueState /*state*/) override {}

private:
    engine::Routine Process() override;
};

/// A screen that stands in the world: blends to `cam`, then runs the ScreenController on its node.
class CamrigWorldScreenQueueElement final : public engine::Component, public engine::Step, public IQueueStateHandler {
public:
    engine::Ref<engine::VirtualCamera> cam;

    static void Describe(engine::TypeBuilder<CamrigWorldScreenQueueElement>& type);

    void OnQueueState(QueueManager::QueueState state) override { m_state = state; }

private:
    void OnEnabled() override { m_loaded = false; }
    engine::Routine Process() override;
    void Toggle();

    QueueManager::QueueState m_state = QueueManager::QueueState::single;
    bool m_loaded = false;
};

}  // namespace VorunGames::UI::Screens

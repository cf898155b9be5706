/*
 * Runs queue steps as coroutines that switch a virtual camera and can hold the queue until it is
 * live. The world screen element goes on to run a screen as a nested step.
 */
#include "presentation/cameras/queue_elements.h"

#include "foundation/screens/screen_controller.h"
#include "foundation/sequences/camrig_virtual_camera_execution_agent.h"

namespace VorunGames::UI::Screens {

using ExecutionSequenceManagement::UntilLive;

void CamrigSwitcherQueueElement::Describe(engine::TypeBuilder<CamrigSwitcherQueueElement>& type) {
    type.Field("sync", &CamrigSwitcherQueueElement::sync);
}

engine::Routine CamrigSwitcherQueueElement::Process() {
    const engine::Ref<engine::VirtualCamera> camera = Find<engine::VirtualCamera>();
    camera->SetEnabled(!camera->enabled());
    if (sync) {
        co_yield UntilLive(camera);
    }
}

void CamrigWorldScreenQueueElement::Describe(engine::TypeBuilder<CamrigWorldScreenQueueElement>& type) {
    type.Field("cam", &CamrigWorldScreenQueueElement::cam);
}

engine::Routine CamrigWorldScreenQueueElement::Process() {
    Toggle();
    co_yield UntilLive(cam);

    const engine::Ref<ScreenController> screen = Find<ScreenController>();
    const engine::Ref<engine::Step> step = screen;
    // The screen gets the queue state that was given to this element, and has to have it before
    // its own step runs.
    screen->OnQueueState(m_state);
    co_yield step;
    // A screen that is not completable leaves the camera on and m_loaded true, so another run
    // without a new enabling begins by switching it off.
    if (screen->completable) {
        Toggle();
    }
}

void CamrigWorldScreenQueueElement::Toggle() {
    m_loaded = !m_loaded;
    cam->SetEnabled(m_loaded);
}

}  // namespace VorunGames::UI::Screens

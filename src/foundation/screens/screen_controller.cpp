/*
 * Puts a screen on the stack of its ScreensManager and takes it off again, either directly through
 * Load and Back or as a queue step through LoadingProcess. m_loaded records that the screen counts
 * as being on the stack, and decides what enabling, disabling and a step do. The manager's
 * routines call back into Show and Hide, which play the clips.
 */
#include "foundation/screens/screen_controller.h"

#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::UI::Screens {

using engine::Routine;
using State = QueueManager::QueueState;

void ScreenController::Describe(engine::TypeBuilder<ScreenController>& type) {
    type.Field("screensManager", &ScreenController::screensManager)
        .Field("completable", &ScreenController::completable)
        .Field("preload", &ScreenController::preload)
        .Method("Load", &ScreenController::Load)
        .Method("Back", &ScreenController::Back)
        .Method("Remove", &ScreenController::Remove)
        .Method("Complete", &ScreenController::Complete)
        .Method("ForceShow", &ScreenController::ForceShow)
        .Method("ForceHide", &ScreenController::ForceHide);
}

void ScreenController::Load() {
    m_loaded = true;
    StopAllRoutines();
    StartRoutine(screensManager->Overlap(this));
}

void ScreenController::Back() {
    m_loaded = false;
    StopAllRoutines();
    // Only the top goes with a hide clip and uncovers the one below; from further down the screen
    // just drops out and the top stays as it is.
    if (screensManager->IsLast(this)) {
        StartRoutine(screensManager->Back());
    } else {
        Remove();
    }
}

// In a queue of three, the first screen overlaps what was there, the second and third each replace
// the one before, and the third, if completable, ends with Back, which shows what the first had
// covered. A screen already loaded at the start skips the push and the wait.
Routine ScreenController::LoadingProcess() {
    bool leaves = m_loaded;
    if (!m_loaded) {
        const bool opensItsQueue = m_loadMode == State::single || m_loadMode == State::first;
        const Routine push = opensItsQueue ? screensManager->Overlap(this) : screensManager->Replace(this);
        co_yield push;
        m_loaded = true;
        leaves = completable;
        while (completable && !m_complete) {
            co_yield engine::NextFrame();
        }
    }
    if (leaves && (m_loadMode == State::single || m_loadMode == State::final)) {
        co_yield screensManager->Back();
        m_loaded = false;
    }
    // Cleared only at the end, so a Complete that arrives during the push still ends the wait.
    m_complete = false;
}

void ScreenController::OnCreated() {
    if (preload) {
        m_loaded = true;
        screensManager->Preload(this, true);
    }
}

void ScreenController::OnEnabled() {
    if (!m_loaded) {
        Load();
    }
}

void ScreenController::OnDisabled() {
    // When the whole node goes inactive the screen keeps its place, and m_loaded keeps OnEnabled
    // from pushing it again.
    if (m_loaded && node().activeInHierarchy()) {
        Back();
    }
}

Routine ScreenController::PlayClip(bool show) {
    const auto player = Find<engine::ClipPlayer>();
    const int clip = show ? 0 : 1;
    if (!player || clip >= std::ssize(player->clips)) {
        engine::Log::Error("The screen \"{}\" has no clip to {} it with.", name(), show ? "show" : "hide");
        co_return;
    }
    player->PlayAt(clip);
    onScreenVisibilityChange.Invoke(show);
    co_yield ExecutionSequenceManagement::WhilePlaying(player);
}

}  // namespace VorunGames::UI::Screens

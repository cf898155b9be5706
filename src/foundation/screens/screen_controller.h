#pragma once

#include "foundation/screens/queue_manager.h"
#include "foundation/screens/screens_manager.h"

namespace VorunGames::UI::Screens {

/// A screen on a ScreensManager: the first clip of the player on its node shows it, the second hides it.
/// Enabling it lays it over the top, and disabling it takes it off; so one that only queues run is authored disabled.
class ScreenController : public engine::Component, public engine::Step, public IQueueStateHandler {
public:
    engine::Ref<ScreensManager> screensManager;

    /// As a step it waits for Complete, and then leaves if it is the last or the only one of its queue.
    bool completable = false;

    /// On the stack, and counted as shown, from its creation.
    bool preload = false;

    /// Raised when a clip starts.
    engine::Signal<bool> onScreenVisibilityChange;

    static void Describe(engine::TypeBuilder<ScreenController>& type);

    void Load();
    void Back();
    void Remove() { screensManager->Remove(this); }
    void Complete() { m_complete = true; }

    /// These leave the stack as it is.
    virtual engine::Routine Show() { return PlayClip(true); }
    virtual engine::Routine Hide() { return PlayClip(false); }
    void ForceShow() { StartRoutine(Show()); }
    void ForceHide() { StartRoutine(Hide()); }

    void OnQueueState(QueueManager::QueueState state) override { m_loadMode = state; }
    engine::Routine LoadingProcess();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    engine::Routine Process() override { return LoadingProcess(); }
    engine::Routine PlayClip(bool show);

    QueueManager::QueueState m_loadMode = QueueManager::QueueState::single;
    bool m_complete = false;
    bool m_loaded = false;
};

}  // namespace VorunGames::UI::Screens

#pragma once

#include "engine/content/scene_loader.h"
#include "engine/prelude.h"

namespace VorunGames::ExecutionSequenceManagement {

/// A step that loads a scene in place of all others, and further scenes on top of it.
class SceneLoadingExecutionAgent final : public engine::Component, public engine::Step {
public:
    std::string main;
    std::vector<std::string> additional;  ///< Empty names are passed over.

    /// When false the scene is held once it is ready, and the next run, or Switch, lets it in.
    bool autoSwitch = true;

    /// The step waits for the load.
    bool sync = true;

    static void Describe(engine::TypeBuilder<SceneLoadingExecutionAgent>& type);

    float progress() const { return m_progress; }
    bool isDone() const { return m_isDone; }

    void Switch();

private:
    void CheckContent() override;
    engine::Routine Process() override;
    engine::Routine WaitForLoading(std::shared_ptr<engine::SceneLoad> load);

    std::shared_ptr<engine::SceneLoad> m_op;
    float m_progress = 0;
    bool m_isDone = false;
};

}  // namespace VorunGames::ExecutionSequenceManagement

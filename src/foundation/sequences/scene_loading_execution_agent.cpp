/*
 * Loads a main scene with further ones on top, and can hold the main one back until it is let in.
 * With autoSwitch off this takes two runs: the first starts the load and sets m_isDone, the second
 * only releases the held scene through Switch. WaitForLoading keeps m_progress up to date, whether
 * the step waits for it or it runs on the side.
 */
#include "foundation/sequences/scene_loading_execution_agent.h"

#include "engine/content/content.h"

namespace VorunGames::ExecutionSequenceManagement {

void SceneLoadingExecutionAgent::Describe(engine::TypeBuilder<SceneLoadingExecutionAgent>& type) {
    type.Field("main", &SceneLoadingExecutionAgent::main)
        .Field("additional", &SceneLoadingExecutionAgent::additional)
        .Field("autoSwitch", &SceneLoadingExecutionAgent::autoSwitch)
        .Field("sync", &SceneLoadingExecutionAgent::sync)
        .Method("Switch", &SceneLoadingExecutionAgent::Switch);
}

void SceneLoadingExecutionAgent::Switch() {
    if (m_op) {
        m_op->allowActivation = true;
    }
}

void SceneLoadingExecutionAgent::CheckContent() {
    std::vector<std::string> scenes = additional;
    scenes.push_back(main);
    for (const std::string& scene : scenes) {
        if (!scene.empty() && !engine::Service<engine::Content>().HasScene(scene)) {
            engine::Fail("there is no scene \"{}\"", scene);
        }
    }
}

engine::Routine SceneLoadingExecutionAgent::Process() {
    if (!autoSwitch && m_isDone) {
        Switch();
        m_isDone = false;
        // Dropping the load here makes a later Switch do nothing, and with m_isDone cleared the
        // next run loads afresh.
        m_op.reset();
        co_return;
    }
    co_yield engine::NextFrame();
    auto& scenes = engine::Service<engine::SceneLoader>();
    m_op = scenes.Load(main, engine::SceneMode::Single);
    m_op->allowActivation = autoSwitch;
    // Requested after the main scene, whose Single mode replaces what is loaded.
    for (const std::string& scene : additional) {
        if (!scene.empty()) {
            scenes.Load(scene, engine::SceneMode::Additive);
        }
    }
    if (sync) {
        co_yield WaitForLoading(m_op);
    } else {
        StartRoutine(WaitForLoading(m_op));
    }
    m_isDone = true;
}

engine::Routine SceneLoadingExecutionAgent::WaitForLoading(std::shared_ptr<engine::SceneLoad> load) {
    for (bool ready = false; !ready;) {
        m_progress = load->progress();
        // A held load does not get done until it is activated, so reaching kReady has to count as
        // the end; otherwise a synchronous step would wait for a release that only comes after it.
        ready = load->done() || (!autoSwitch && m_progress == engine::SceneLoad::kReady);
        co_yield engine::NextFrame();
    }
}

}  // namespace VorunGames::ExecutionSequenceManagement

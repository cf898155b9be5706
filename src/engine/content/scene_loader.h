#pragma once

#include <deque>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/system.h"

namespace engine {

enum class SceneMode {
    Single,    ///< Takes the place of every loaded scene, and becomes the active one.
    Additive,  ///< Joins what is there.
};

/// One scene on its way in.
class SceneLoad {
public:
    /// The progress of a scene that is ready, but not allowed in yet.
    static constexpr float kReady = 0.9F;

    /// While false, the scene is held when it is ready, and so are the loads behind it.
    bool allowActivation = true;

    float progress() const { return m_done ? 1 : (m_prepared ? kReady : 0); }

    /// The scene is in, or it could not be loaded, which the log tells.
    bool done() const { return m_done; }

private:
    friend class SceneLoader;

    std::string m_name;
    SceneMode m_mode = SceneMode::Single;
    Ref<Node> m_prepared;
    bool m_done = false;
};

/// Brings scenes in, in the order asked, early in a later frame and ahead of its start hooks.
class SceneLoader final : public System {
public:
    /// Raised between the going of the old scene and the coming of the new.
    Signal<> onActiveSceneChanged;

    /// A single load gives up the loads that are still waiting. Throws when there is no such scene.
    std::shared_ptr<SceneLoad> Load(std::string name, SceneMode mode);

    /// The active scene, and then those that were added to it.
    const std::vector<std::string>& loadedScenes() const { return m_loadedScenes; }

    /// Whether a scene is on its way in.
    bool busy() const { return !m_queue.empty(); }

    void Run(Stage stage) override;

private:
    void Activate(const SceneLoad& load);
    void FinishFirst();

    std::deque<std::shared_ptr<SceneLoad>> m_queue;
    std::vector<std::string> m_loadedScenes;
};

}  // namespace engine

/*
 * Queues scene loads and, in the loading stage, prepares the front one, holds it until it may
 * activate, then brings its nodes into the world. A load leaves the queue before its scene is
 * activated, so code that runs during activation no longer finds it there.
 */
#include "engine/content/scene_loader.h"

#include "engine/content/content.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<SceneLoad> SceneLoader::Load(std::string name, SceneMode mode) {
    if (!Service<Content>().HasScene(name)) {
        throw ContentError(fmt::format("The content has no scene \"{}\".", name));
    }
    // Loads given up here are marked done without ever being activated, so whoever polls them does
    // not wait for ever.
    while (mode == SceneMode::Single && !m_queue.empty()) {
        FinishFirst();
    }
    const std::shared_ptr<SceneLoad>& load = m_queue.emplace_back(std::make_shared<SceneLoad>());
    load->m_name = std::move(name);
    load->m_mode = mode;
    return load;
}

void SceneLoader::Run(Stage stage) {
    // What a scene asks for as it comes in waits for the next frame.
    for (std::size_t due = stage == Stage::Loading ? m_queue.size() : 0; due > 0 && !m_queue.empty(); --due) {
        // A copy of the pointer, because FinishFirst pops the queue's own while Activate still
        // needs the load.
        const std::shared_ptr<SceneLoad> load = m_queue.front();
        if (!load->m_prepared) {
            Guarded([&] { load->m_prepared = Service<Content>().PrepareScene(load->m_name); });
        }
        if (load->m_prepared && !load->allowActivation) {
            return;
        }
        FinishFirst();
        if (load->m_prepared) {
            Activate(*load);
        }
    }
}

void SceneLoader::Activate(const SceneLoad& load) {
    if (load.m_mode == SceneMode::Single) {
        World::Current().ClearScene();
        m_loadedScenes.clear();
        Guarded([this] { onActiveSceneChanged.Invoke(); });
    }
    m_loadedScenes.push_back(load.m_name);
    World::Current().EnterScene(*load.m_prepared);
    Clock::DiscountNextFrame();
}

void SceneLoader::FinishFirst() {
    m_queue.front()->m_done = true;
    Destroy(m_queue.front()->m_prepared);
    m_queue.pop_front();
}

}  // namespace engine

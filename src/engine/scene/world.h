#pragma once

#include <unordered_set>

#include "engine/scene/asset.h"
#include "engine/scene/life_cycle.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/system.h"

namespace engine {

/// Owns every node, asset and system, and runs the frame. There is one at a time.
class World {
public:
    static World& Current();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// From here on Service<T>() finds it.
    template <class T, class... Args>
    T& Install(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        detail::g_installed<T> = system.get();
        m_systems.push_back({std::move(system), [] { detail::g_installed<T> = nullptr; }});
        return *detail::g_installed<T>;
    }

    void RunFrame(double seconds);

    /// An asset that code fills in. It lasts until it is destroyed, and gets no OnLoaded.
    template <class T, class... Args>
    Ref<T> MakeAsset(std::string name, Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...), TypeOf<T>(), std::move(name)));
    }
    Asset& Adopt(std::unique_ptr<Asset> asset, const TypeInfo& type, std::string name);

    /// Their children are the roots of the loaded scenes, the roots that survive scene loads, and the trees that
    /// are never active: templates, and scenes being prepared.
    Node& sceneHolder() { return *m_sceneHolder; }
    Node& keptHolder() { return *m_keptHolder; }
    Node& dormantHolder() { return *m_dormantHolder; }

    /// Moves the children of a dormant node into the scene, and activates them as one.
    void EnterScene(Node& prepared);

    /// Destroys every root of the scene. Not from inside a hook or a routine.
    void ClearScene();

    void DestroyLater(const Ref<Object>& object) { m_doomed.push_back(object); }

    /// Not from inside a hook or a routine, unless none of it has ever been active.
    void DestroyNow(std::span<const Ref<Object>> objects);

    /// The class of every component that was created and every asset that was loaded.
    const std::unordered_set<const TypeInfo*>& typesSeen() const { return m_typesSeen; }

    // For nodes and components.
    LifeCycle& lifeCycle() { return m_lifeCycle; }
    Scheduler& scheduler() { return m_scheduler; }
    void NoteAlive(const TypeInfo& type) { m_typesSeen.insert(&type); }

private:
    struct InstalledSystem {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    void Run(Stage stage);
    void RunPhysicsSteps();
    void DestroyChildren(Node& holder);

    std::vector<InstalledSystem> m_systems;
    std::vector<std::unique_ptr<Asset>> m_assets;
    std::unique_ptr<Node> m_sceneHolder{new Node};
    std::unique_ptr<Node> m_keptHolder{new Node};
    std::unique_ptr<Node> m_dormantHolder{new Node};
    LifeCycle m_lifeCycle;
    Scheduler m_scheduler;
    std::vector<Ref<Object>> m_doomed;
    std::unordered_set<const TypeInfo*> m_typesSeen;
};

}  // namespace engine

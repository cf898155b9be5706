/*
 * Creates and tears down the one world, and runs its frame as a fixed sequence of system stages,
 * component hooks and routine resumptions. Destruction asked for through DestroyLater waits in
 * m_doomed until the end-of-frame routines have run; it then goes through DestroyNow, as clearing
 * a scene and closing the world do.
 */
#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"

namespace engine {
namespace {

World* g_current = nullptr;

}  // namespace

World& World::Current() {
    if (g_current == nullptr) {
        Fail("There is no world.");
    }
    return *g_current;
}

World::World() {
    if (g_current != nullptr) {
        Fail("There can be only one world at a time.");
    }
    g_current = this;
    Clock::Reset();
    // The dormant holder is left out, which keeps everything below it inactive.
    m_sceneHolder->m_activeInHierarchy = true;
    m_keptHolder->m_activeInHierarchy = true;
}

// Nodes go first, then assets, then systems, so destruction hooks can still reach the assets and
// services they use.
World::~World() {
    DestroyChildren(*m_sceneHolder);
    DestroyChildren(*m_keptHolder);
    DestroyChildren(*m_dormantHolder);
    while (!m_assets.empty()) {
        DestroyNow(std::array{Ref<Object>(*m_assets.back())});
    }
    while (!m_systems.empty()) {
        // Systems go in reverse order of installation. Each is destroyed before its pointer is
        // forgotten, so Service still finds it during its own destructor.
        m_systems.back().system.reset();
        m_systems.back().forget();
        m_systems.pop_back();
    }
    g_current = nullptr;
}

void World::RunFrame(double seconds) {
    Clock::BeginFrame(seconds);
    Run(Stage::Input);
    Run(Stage::Pointer);
    Run(Stage::Network);
    Run(Stage::Loading);
    m_lifeCycle.StartNewcomers();
    RunPhysicsSteps();
    m_lifeCycle.list(Phase::Frame).Walk<&Component::OnFrame>();
    m_scheduler.Resume(Scheduler::Moment::Frame);
    Run(Stage::Animation);
    Run(Stage::Particles);
    // What was made during this frame is about to be drawn, so it needs its late-frame hook now.
    m_lifeCycle.StartNewcomers();
    m_lifeCycle.list(Phase::LateFrame).Walk<&Component::OnLateFrame>();
    Run(Stage::Visibility);
    Run(Stage::Drawing);
    Run(Stage::Sound);
    m_scheduler.Resume(Scheduler::Moment::EndOfFrame);
    while (!m_doomed.empty()) {
        // The exchange empties the queue first, so hooks can queue more objects while these are
        // destroyed; the loop then takes those too.
        DestroyNow(std::exchange(m_doomed, {}));
    }
    Run(Stage::EndOfFrame);
}

void World::RunPhysicsSteps() {
    Run(Stage::BeforeSteps);
    while (Clock::BeginStepIfDue()) {
        m_lifeCycle.list(Phase::PhysicsStep).Walk<&Component::OnPhysicsStep>();
        Run(Stage::Simulation);
        m_scheduler.Resume(Scheduler::Moment::PhysicsStep);
        Clock::EndStep();
    }
    Run(Stage::AfterSteps);
}

void World::Run(Stage stage) {
    for (const InstalledSystem& installed : m_systems) {
        Guarded([&] { installed.system->Run(stage); });
    }
}

Asset& World::Adopt(std::unique_ptr<Asset> asset, const TypeInfo& type, std::string name) {
    asset->m_name = std::move(name);
    asset->m_type = &type;
    NoteAlive(type);
    return *m_assets.emplace_back(std::move(asset));
}

void World::EnterScene(Node& prepared) {
    std::vector<Node*> roots;
    // Every root is moved before any is activated, so the first hooks already see the whole scene
    // in place.
    for (std::unique_ptr<Node>& root : std::exchange(prepared.m_children, {})) {
        root->m_parent = m_sceneHolder.get();
        roots.push_back(m_sceneHolder->m_children.emplace_back(std::move(root)).get());
    }
    m_lifeCycle.Activate(roots);
}

void World::ClearScene() {
    DestroyChildren(*m_sceneHolder);
}

void World::DestroyChildren(Node& holder) {
    // A destruction hook may make another root.
    while (holder.childCount() > 0) {
        const std::vector<Ref<Node>> roots = holder.ChildSnapshot();
        DestroyNow(std::vector<Ref<Object>>(roots.begin(), roots.end()));
    }
}

void World::DestroyNow(std::span<const Ref<Object>> objects) {
    // Hooks of the whole batch run before any asset in it is unloaded. An asset stays in m_assets
    // during OnUnloaded, and erasing its entry frees it.
    m_lifeCycle.Destroy(objects);
    for (const Ref<Object>& object : objects) {
        if (Asset* asset = object.As<Asset>().get()) {
            Guarded([asset] { asset->OnUnloaded(); });
            std::erase_if(m_assets, [asset](const auto& own) { return own.get() == asset; });
        }
    }
}

}  // namespace engine

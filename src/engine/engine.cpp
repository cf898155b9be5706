/*
 * Assembles a world by installing its systems one after another while they add their types to the
 * shared catalog, and lets the game add its own last. Start then runs the hooks gathered in that
 * catalog before it asks for any scene.
 */
#include "engine/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/camera/camera_rig.h"
#include "engine/content/asset_store.h"
#include "engine/content/content.h"
#include "engine/content/height_map.h"
#include "engine/content/locale.h"
#include "engine/content/scene_loader.h"
#include "engine/content/settings.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/net/install.h"
#include "engine/particles/particle_simulation.h"
#include "engine/physics/physics.h"
#include "engine/render/install.h"
#include "engine/scene/application.h"
#include "engine/ui/ui.h"

namespace engine {

std::filesystem::path DefaultContentFolder() {
    // The program is expected one folder below the prefix: /opt/game/bin/run gives /opt/game. An
    // installed content folder wins over the one directly under the prefix.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "aerovanta" / "content";
    return std::filesystem::is_directory(installed) ? installed : prefix / "content";
}

Engine::Engine(const EngineOptions& options) {
    // Seeded before anything is installed, so random numbers drawn during the set-up follow from
    // the seed too.
    Random::Seed(options.seed);
    m_world.Install<Application>(options.version);
    m_world.Install<Settings>(options.settingsFile);
    // The inner call runs first: Locale is built from the index of the Content just installed.
    m_world.Install<Locale>(m_world.Install<Content>(m_catalog, options.contentFolder).index());
    m_world.Install<SceneLoader>();
    m_world.Install<AssetStore>();
    m_catalog.Add<HeightMap>();

    m_world.Install<Input>();

    InstallNetwork(m_world, m_catalog);

    InstallPhysics(m_world, m_catalog);

    InstallAnimation(m_world, m_catalog);
    InstallParticles(m_world, m_catalog);

    InstallRendering(m_world, m_catalog);

    InstallCameraRig(m_world, m_catalog);

    InstallUi(m_world, m_catalog);

    InstallAudio(m_world, m_catalog);

    if (options.registerGame != nullptr) {
        options.registerGame(m_catalog);
    }
}

void Engine::Start(const std::vector<std::string>& scenes) {
    for (void (*hook)() : m_catalog.startupHooks()) {
        Guarded(hook);
    }
    SceneMode mode = SceneMode::Single;
    for (const std::string& scene : scenes.empty() ? std::vector{Service<Content>().project().firstScene} : scenes) {
        // The exchange hands out Single once and Additive from then on, so of three scenes the
        // second and third join the first instead of replacing it.
        Service<SceneLoader>().Load(scene, std::exchange(mode, SceneMode::Additive));
    }
}

}  // namespace engine

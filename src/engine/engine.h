#pragma once

#include <filesystem>

#include "engine/content/catalog.h"
#include "engine/scene/world.h"

namespace engine {

/// The content that was built or installed beside the running program.
std::filesystem::path DefaultContentFolder();

struct EngineOptions {
    /// Adds the game's types and start-up hooks.
    void (*registerGame)(Catalog&) = nullptr;
    std::string version;
    std::filesystem::path contentFolder = DefaultContentFolder();
    std::filesystem::path settingsFile;  ///< Empty: settings last for this run only.
    std::uint64_t seed = 1;
};

/// A world with every system that works without hardware. A program that has devices installs theirs on top.
class Engine {
public:
    /// Throws a ContentError when the content cannot be found or indexed.
    explicit Engine(const EngineOptions& options);

    Catalog& catalog() { return m_catalog; }
    World& world() { return m_world; }

    /// Runs the start-up hooks and asks for the project's first scene, or in its place for `scenes`, the first of
    /// them as the active one. They come in with the next frame.
    void Start(const std::vector<std::string>& scenes = {});

    void RunFrame(double seconds) { m_world.RunFrame(seconds); }

private:
    Catalog m_catalog;
    World m_world;
};

}  // namespace engine

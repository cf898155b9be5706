#pragma once

#include "engine/prelude.h"

namespace VorunGames::Utils {

/// Clones a resource for the whole run of the game.
engine::Node& InstantiateForGood(std::string_view resource);

class OverlayScreenLoader {
public:
    /// A start-up hook.
    static void Load() { InstantiateForGood("Overlay Canvas"); }
};

class PermanentResourceLoader {
public:
    /// A start-up hook. What content has loaded stays loaded.
    static void Load();
};

/// Wipes the stored settings at the first start of each version.
class DeleteAllPrefstore final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DeleteAllPrefstore>& type);

    void Delete();

private:
    void OnCreated() override;
};

/// Says how the program behaves when it is left alone. As a step it quits the game.
class ApplicationConfiguration final : public engine::Component, public engine::Step {
public:
    bool runInBackground = false;
    bool neverSleep = false;

    static void Describe(engine::TypeBuilder<ApplicationConfiguration>& type);

private:
    void OnStarted() override;
    engine::Routine Process() override;
};

}  // namespace VorunGames::Utils

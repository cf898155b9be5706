#pragma once

#include "aircraft/controls/controls_trigger.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Controls {

/// A step that hands a hub the first aircraft of the registry that carries the player's tag, if there is one.
class AbstractPlayerControlsSwitcher : public engine::Component, public engine::Step {
public:
    engine::Ref<Registry::Registry> registry;
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<AbstractPlayerControlsSwitcher>& type);

    /// Does it outside any list.
    void ActivateControls() { StartRoutine(Process()); }

protected:
    virtual engine::Ref<engine::Node> Hub() const = 0;

private:
    engine::Routine Process() override;
};

/// The hub is the player's, wherever that is.
class PlayerControlsSwitcher final : public AbstractPlayerControlsSwitcher {
public:
    static constexpr std::string_view PLAYER_CONTROLLER = "PlayerController";

private:
    engine::Ref<engine::Node> Hub() const override { return engine::Node::FindByTag(PLAYER_CONTROLLER); }
};

/// The hub is on its own node.
class PlayerControlsSelfSwitcher final : public AbstractPlayerControlsSwitcher {
    engine::Ref<engine::Node> Hub() const override { return node(); }
};

/// A step that switches one node below the player's hub, such as a pool of cameras, off or on again.
class PlayerCameraBlocker final : public engine::Component, public engine::Step {
public:
    std::string playerControllerTag = "PlayerController";
    std::string path;

    static void Describe(engine::TypeBuilder<PlayerCameraBlocker>& type);

private:
    engine::Routine Process() override;
};

/// A step that hides the player's HUD, or shows it again.
class PlayerUISwitcher final : public engine::Component, public engine::Step {
public:
    std::string playerUITag = "PlayerUI";

    static void Describe(engine::TypeBuilder<PlayerUISwitcher>& type);

private:
    engine::Routine Process() override;
};

}  // namespace VorunGames::Controls

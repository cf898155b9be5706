#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/controls/automation_controller.h"

// What is switched when the player's hub takes or loses the player's own aircraft, as opposed to one that it watches.
namespace VorunGames::Controls {

class AbstractPlayerSwitcher : public AbstractControlTargetHandler {
public:
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<AbstractPlayerSwitcher>& type);

protected:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    virtual void OnPlayerControl(engine::Node& aircraft, bool controlled) = 0;
};

/// The aircraft's computer pilot is off while the player flies it.
class PlayerAutomationSwitcher final : public AbstractPlayerSwitcher {
    void OnPlayerControl(engine::Node& aircraft, bool controlled) override;
};

/// The raycaster on its node is on while the player flies.
class PlayerControlFieldsSwitcher final : public AbstractPlayerSwitcher {
    void OnPlayerControl(engine::Node& aircraft, bool controlled) override;
};

/// The animation agent on its node is on while the player flies.
class PlayerUIController final : public AbstractPlayerSwitcher {
    void OnPlayerControl(engine::Node& aircraft, bool controlled) override;
};

/// The animation agent on its node is off while the player flies. It need not lie below the player's hub, and leaves
/// a panel that is not active alone.
class SystemUIController final : public AbstractPlayerSwitcher {
public:
    static constexpr std::string_view CONTROLLER_TAG = "PlayerController";

private:
    void OnCreated() override {}
    void OnStarted() override;
    void OnPlayerControl(engine::Node& aircraft, bool controlled) override;
};

}  // namespace VorunGames::Controls

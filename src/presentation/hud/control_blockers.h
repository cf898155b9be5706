/*
 * Lets a scripted step toggle the player's access to one control. Process flips the block on the
 * on-screen control below one tagged node, then calls Switch with the input handler below another.
 * Subclasses choose the control through T and override Switch where input actions have to change
 * too. Running the same step twice gives the control back.
 */
#pragma once

#include "aircraft/controls/aircraft_input_handler.h"
#include "presentation/hud/throttle_controls.h"
#include "presentation/hud/ui_aiming_point_control.h"
#include "presentation/hud/ui_direction_control.h"
#include "presentation/hud/ui_gun_control.h"
#include "presentation/hud/ui_marker_selector.h"

namespace VorunGames::Controls {

/// A step that takes the control T away from the player, or gives it back.
template <class T>
class AbstractPlayerControlBlocker : public engine::Component, public engine::Step {
public:
    std::string playerUITag = "PlayerUI";
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<AbstractPlayerControlBlocker>& type) {
        type.Field("playerUITag", &AbstractPlayerControlBlocker::playerUITag)
            .Field("playerTag", &AbstractPlayerControlBlocker::playerTag);
    }

protected:
    /// Switches the input actions that do what the control does.
    virtual void Switch(const engine::Ref<AircraftInputHandler>& /*input*/) {}

private:
    engine::Routine Process() override {
        // The interface may lack this control, and then only the input actions are switched. A
        // missing tagged node, however, is a failure.
        if (const engine::Ref<T> control = FindUnder<T>(playerUITag)) {
            control->SetBlock(!control->block());
        }
        // The lookup runs for every blocker, so a node with playerTag must exist even where Switch
        // does nothing. The overrides below use the handler unchecked and need one under that
        // node.
        Switch(FindUnder<AircraftInputHandler>(playerTag));
        co_return;
    }

    template <class Part>
    static engine::Ref<Part> FindUnder(const std::string& tag) {
        const engine::Ref<engine::Node> tagged = engine::Node::FindByTag(tag);
        if (!tagged) {
            engine::Fail("nothing is tagged \"{}\"", tag);
        }
        return tagged->FindInChildren<Part>();
    }
};

class PlayerAfterburnerControlBlocker final : public AbstractPlayerControlBlocker<UI::UIAfterburnerControl> {
    void Switch(const engine::Ref<AircraftInputHandler>& input) override {
        // The action is flipped from its own state and not from the block of the on-screen
        // control, so the two stay in step only while nothing else switches either of them.
        input->afterburnerAction->SetEnabled(!input->afterburnerAction->enabled());
    }
};

class PlayerThrottleControlBlocker final : public AbstractPlayerControlBlocker<UI::UIThrottleControl> {
    void Switch(const engine::Ref<AircraftInputHandler>& input) override {
        // One action decides for both, so they end up alike even if they differed: with change on
        // and set off, both go off.
        const bool enable = !input->throttleChangeAction->enabled();
        input->throttleChangeAction->SetEnabled(enable);
        input->throttleSetAction->SetEnabled(enable);
    }
};

// This blocker and the ones after it keep the empty Switch, so they block the on-screen control
// alone and leave the input actions as they are.
class PlayerAimingPointControlBlocker final : public AbstractPlayerControlBlocker<UI::UIAimingPointControl> {};
class PlayerDirectionControlBlocker final : public AbstractPlayerControlBlocker<UI::UIDirectionControl> {};
class PlayerGunControlBlocker final : public AbstractPlayerControlBlocker<UI::UIGunControl> {};
class PlayerMarkerSelectionBlocker final : public AbstractPlayerControlBlocker<UI::UIMarkerSelector> {};

}  // namespace VorunGames::Controls

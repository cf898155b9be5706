/*
 * Declares the wrapper that owns the input asset and gives typed access to its one action map, its
 * actions and its control schemes. A user implements the callback interface, registers it with the
 * map wrapper and enables the map to be told of input.
 */
#pragma once

#include "engine/input/input_action_asset.h"

/// The player's input actions, by name. What concerns them all goes through asset().
class PlayerInput {
public:
    // The value reaches these from the started, performed and cancelled phases alike.
    class IAircraftActions {
    public:
        virtual ~IAircraftActions() = default;
        virtual void OnThrottleChange(float value) = 0;
        virtual void OnAfterburner(float value) = 0;
        virtual void OnThrottleKnob(float value) = 0;
    };

    /// The map "Aircraft".
    class AircraftActions final : public engine::Object {
    public:
        explicit AircraftActions(engine::InputActionMap& map);

        engine::InputAction& ThrottleChange() const { return *m_throttleChange; }
        engine::InputAction& Afterburner() const { return *m_afterburner; }
        engine::InputAction& ThrottleKnob() const { return *m_throttleKnob; }

        void Enable() { m_map.SetEnabled(true); }
        void Disable() { m_map.SetEnabled(false); }

        /// The one listener that hears every phase of the three actions.
        void SetCallbacks(const engine::Ref<IAircraftActions>& listener) { m_listener = listener; }

    private:
        // Forwards to the listener set at that moment, so the listener can be replaced without
        // binding the actions again.
        template <void (IAircraftActions::*Callback)(float)>
        void Relay(float value);

        // A reference into the asset, which therefore has to outlive this object.
        engine::InputActionMap& m_map;
        engine::Ref<engine::InputAction> m_throttleChange;
        engine::Ref<engine::InputAction> m_afterburner;
        engine::Ref<engine::InputAction> m_throttleKnob;
        engine::Ref<IAircraftActions> m_listener;
    };

    PlayerInput();

    engine::InputActionAsset& asset() { return m_asset; }
    AircraftActions& Aircraft() { return m_aircraft; }

    const engine::ControlScheme& TouchScheme() const { return m_asset.FindScheme("Touch"); }
    const engine::ControlScheme& GamepadScheme() const { return m_asset.FindScheme("Gamepad"); }

private:
    // Declared before m_aircraft because members are constructed in that order, and destroyed in
    // reverse.
    engine::InputActionAsset m_asset;
    AircraftActions m_aircraft;
};

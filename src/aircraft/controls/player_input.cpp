/*
 * Builds the player's input from an embedded JSON description and passes the values of its three
 * actions to one listener. The asset parses the text, the map and its actions are looked up by
 * name, and each action's phases are bound to a relay that calls the matching method of the
 * listener.
 */
#include "aircraft/controls/player_input.h"

#include "engine/scene/system.h"

namespace {

// The names are keys: bindings refer to actions by them, schemes are matched through their binding
// group, and the lookups in the constructors and in the scheme getters repeat the same strings.
// Renaming one means changing it everywhere. A binding may belong to several groups, as
// "Gamepad;Touch" does.
constexpr std::string_view kActions = R"json({
  "name": "PlayerInput",
  "maps": [{
    "name": "Aircraft", "id": "3ae80e3a-bbb7-40fa-8dd4-e47cac79aa3c",
    "actions": [
      {"name": "Throttle Change", "id": "9b91baf5-50d9-44d1-b31c-be5f673a078f",
       "type": "Value", "expectedControlType": "Axis", "initialStateCheck": true},
      {"name": "Afterburner", "id": "79a66d79-ba99-4c3a-869a-eca52d217ab1",
       "type": "Button", "expectedControlType": "Button", "interactions": "MultiTap", "initialStateCheck": false},
      {"name": "Throttle Knob", "id": "1c823d40-d0ab-4d6c-8b45-903c64a27ecf",
       "type": "Value", "expectedControlType": "Axis", "initialStateCheck": true}],
    "bindings": [
      {"path": "<Gamepad>/leftStick/y", "id": "af8586a4-85dc-4bb4-a402-5b01ed62e93e",
       "action": "Throttle Change", "groups": "Gamepad"},
      {"path": "<Gamepad>/leftStickPress", "id": "5c0ba2de-c817-4843-9930-a0425fb608fe",
       "action": "Afterburner", "groups": "Gamepad;Touch"},
      {"path": "<Mouse>/scroll/y", "id": "5ec78203-c196-49de-b9cb-73f326688d07",
       "action": "Throttle Knob", "processors": "Scale(factor=2)", "groups": "Touch"}]}],
  "controlSchemes": [
    {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]}]
})json";

// One listener serves all three phases, so it gets a value but is not told which phase raised it.
void HearEveryPhase(engine::InputAction& action, const engine::Listener<float>& listener) {
    action.started.AddListener(listener);
    action.performed.AddListener(listener);
    action.cancelled.AddListener(listener);
}

}  // namespace

// The map comes out of the asset, so the asset has to be constructed first.
PlayerInput::PlayerInput()
    : m_asset(engine::Service<engine::Input>(), kActions), m_aircraft(m_asset.FindMap("Aircraft")) {}

PlayerInput::AircraftActions::AircraftActions(engine::InputActionMap& map)
    : m_map(map),
      m_throttleChange(map.FindAction("Throttle Change")),
      m_afterburner(map.FindAction("Afterburner")),
      m_throttleKnob(map.FindAction("Throttle Knob")) {
    // The bindings hold this object's address, so it must stay where it was constructed.
    HearEveryPhase(*m_throttleChange, engine::Bind(this, &AircraftActions::Relay<&IAircraftActions::OnThrottleChange>));
    HearEveryPhase(*m_afterburner, engine::Bind(this, &AircraftActions::Relay<&IAircraftActions::OnAfterburner>));
    HearEveryPhase(*m_throttleKnob, engine::Bind(this, &AircraftActions::Relay<&IAircraftActions::OnThrottleKnob>));
}

// The callback is a template argument, which gives each action its own relay without storing
// anything per action.
template <void (PlayerInput::IAircraftActions::*Callback)(float)>
void PlayerInput::AircraftActions::Relay(float value) {
    // Input that arrives before a listener is set, or after it is set to null, is dropped.
    if (m_listener) {
        ((*m_listener).*Callback)(value);
    }
}

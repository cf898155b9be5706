/*
 * Builds maps, actions, bindings and schemes from JSON, and decides which bindings count.
 * Switching on or off passes from the asset through its maps to the actions. The binding mask and
 * the device list both end in MaskBindings, which only sets flags: an action takes notice when it
 * next samples its controls.
 */
#include "engine/input/input_action_asset.h"

#include "engine/content/value.h"

namespace engine {
namespace {

// `nameOf` is a member applied to each item, and it reaches through pointers too. Of several items
// with the same name, the first is found.
template <class Items, class NameOf>
auto& FindNamed(Items& items, std::string_view name, NameOf nameOf, std::string_view what) {
    const auto found = std::ranges::find(items, name, nameOf);
    if (found == items.end()) {
        Fail("there is no {} \"{}\"", what, name);
    }
    return *found;
}

ControlScheme ReadScheme(const Value& description) {
    ControlScheme scheme{description["name"].AsText(), description["bindingGroup"].AsText()};
    for (const Value& device : description["devices"].items()) {
        scheme.devices.push_back(device["devicePath"].AsText());
    }
    return scheme;
}

}  // namespace

InputActionMap::InputActionMap(Input& input, const Value& description) : m_name(description["name"].AsText()) {
    for (const Value& action : description["actions"].items()) {
        // Each action is allocated on its own because its constructor hands its address to the
        // input's signals, so it must stay put when the vector grows or the map is moved.
        m_actions.push_back(std::make_unique<InputAction>(input, action));
    }
    // Bindings name their action, so all actions have to exist by now.
    for (const Value& binding : description["bindings"].items()) {
        FindAction(binding["action"].AsText()).AddBinding(binding);
    }
}

InputAction& InputActionMap::FindAction(std::string_view name) const {
    return *FindNamed(m_actions, name, &InputAction::name, "input action");
}

// One enabled action is enough, so true does not mean that the whole map is on. A map without
// actions is never enabled.
bool InputActionMap::enabled() const {
    return std::ranges::any_of(m_actions, &InputAction::enabled);
}

void InputActionMap::SetEnabled(bool enabled) {
    for (const auto& action : m_actions) {
        action->SetEnabled(enabled);
    }
}

InputActionAsset::InputActionAsset(Input& input, std::string_view json) {
    const Value description = ParseJson(json, "input actions");
    m_name = description["name"].AsText();
    for (const Value& map : description["maps"].items()) {
        m_maps.emplace_back(input, map);
    }
    for (const Value& scheme : description["controlSchemes"].items()) {
        m_schemes.push_back(ReadScheme(scheme));
    }
}

InputActionMap& InputActionAsset::FindMap(std::string_view name) {
    return FindNamed(m_maps, name, &InputActionMap::name, "action map");
}

const ControlScheme& InputActionAsset::FindScheme(std::string_view name) const {
    return FindNamed(m_schemes, name, &ControlScheme::name, "control scheme");
}

void InputActionAsset::SetEnabled(bool enabled) {
    for (InputActionMap& map : m_maps) {
        map.SetEnabled(enabled);
    }
}

void InputActionAsset::SetBindingMask(std::string group) {
    m_bindingMask = std::move(group);
    MaskBindings();
}

void InputActionAsset::SetDevices(std::vector<std::string> devices) {
    m_devices = std::move(devices);
    MaskBindings();
}

// A binding must pass both filters. With the mask "Touch" and the device "<Gamepad>", the path
// "<Gamepad>/leftStick/y" passes if "Touch" is among its groups.
bool InputActionAsset::Heeds(const InputBinding& binding) const {
    const auto hasControl = [&](const std::string& device) { return binding.path.starts_with(device); };
    return (m_bindingMask.empty() || std::ranges::count(binding.groups, m_bindingMask) > 0) &&
           (m_devices.empty() || std::ranges::any_of(m_devices, hasControl));
}

void InputActionAsset::MaskBindings() {
    for (const InputActionMap& map : m_maps) {
        for (const auto& action : map.actions()) {
            for (InputBinding& binding : action->bindings()) {
                // Worked out afresh from both filters, so a binding can come back and the order of
                // the setters does not matter.
                binding.masked = !Heeds(binding);
            }
        }
    }
}

}  // namespace engine

#pragma once

#include <memory>

#include "engine/input/input_action.h"

namespace engine {

/// Actions that are switched on and off together.
class InputActionMap {
public:
    InputActionMap(Input& input, const Value& description);

    const std::string& name() const { return m_name; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return m_actions; }

    /// Throws when there is none of that name.
    InputAction& FindAction(std::string_view name) const;

    /// Whether any of its actions is.
    bool enabled() const;
    void SetEnabled(bool enabled);

private:
    std::string m_name;
    std::vector<std::unique_ptr<InputAction>> m_actions;
};

/// A way of playing: the bindings of one group, and the devices that they need.
struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;  ///< Such as "<Gamepad>".
};

/// Action maps and control schemes, read from JSON. Members that are not shown here, such as ids, are passed over.
///
///     {"name": "...",
///      "maps": [{"name": "...",
///                "actions": [{"name", "type": "Value" | "Button", "interactions": "MultiTap", "initialStateCheck"}],
///                "bindings": [{"path": "<Gamepad>/leftStick/y", "action", "processors": "Scale(factor=2)",
///                              "groups": "Gamepad;Touch"}]}],
///      "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath": "<Gamepad>"}]}]}
class InputActionAsset {
public:
    InputActionAsset(Input& input, std::string_view json);

    const std::string& name() const { return m_name; }
    std::span<InputActionMap> maps() { return m_maps; }

    /// Each throws when there is none of that name.
    InputActionMap& FindMap(std::string_view name);
    const ControlScheme& FindScheme(std::string_view name) const;

    void SetEnabled(bool enabled);

    /// Heeds only the bindings of this group; all of them when it is empty.
    void SetBindingMask(std::string group);
    const std::string& bindingMask() const { return m_bindingMask; }

    /// Heeds only these devices; all of them when there are none.
    void SetDevices(std::vector<std::string> devices);
    const std::vector<std::string>& devices() const { return m_devices; }

private:
    bool Heeds(const InputBinding& binding) const;
    void MaskBindings();

    std::string m_name;
    std::vector<InputActionMap> m_maps;
    std::vector<ControlScheme> m_schemes;
    std::string m_bindingMask;
    std::vector<std::string> m_devices;
};

}  // namespace engine

#pragma once

#include <string>

#include "engine/input/input.h"

namespace engine {

class Value;

/// Ties an action to one control.
struct InputBinding {
    std::string path;
    Control control = Control::Wheel;
    float scale = 1;
    std::vector<std::string> groups;
    bool masked = false;  ///< Left out by its asset's binding mask or choice of devices.
};

/// Something the player can ask for, by whichever controls are bound to it. It begins disabled.
///
/// A value action is started when a control leaves its rest, performed at every change, and cancelled when all are at
/// rest again. A button is started and performed when pressed, and cancelled when let go. A multi-tap is started by
/// its first press, and either performed by its last release or cancelled when the player is too slow.
class InputAction final : public Object {
public:
    InputAction(Input& input, const Value& description);

    const std::string& name() const override { return m_name; }

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

    float value() const { return m_value; }

    std::span<InputBinding> bindings() { return m_bindings; }
    void AddBinding(const Value& description);

    /// Each passes the action's value.
    Signal<float> started;
    Signal<float> performed;
    Signal<float> cancelled;

private:
    void OnFrame();
    void OnControlChanged(Control control);
    void Sample();
    void CountTap(bool pressed);
    void Start();
    void Cancel();
    void Raise(const Signal<float>& signal) const;

    Ref<Input> m_input;
    std::string m_name;
    std::vector<InputBinding> m_bindings;
    bool m_isButton = false;
    bool m_checksInitialState = false;
    int m_tapsNeeded = 0;  ///< 0 unless it is a multi-tap.

    bool m_enabled = false;
    bool m_justEnabled = false;
    bool m_inProgress = false;
    float m_value = 0;
    int m_taps = 0;
    float m_deadline = 0;
};

}  // namespace engine

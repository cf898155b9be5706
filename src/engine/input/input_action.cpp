/*
 * Turns the readings of bound controls into the started, performed and cancelled signals of one
 * action. Both of the input's signals lead to Sample, which boils the bindings down to one value
 * and, when that value changes, passes it on to CountTap for a multi-tap or to Start and Cancel
 * otherwise. m_inProgress pairs each start with its end. A multi-tap's deadline is set in CountTap
 * but tested in OnFrame.
 */
#include "engine/input/input_action.h"

#include <utility>

#include "engine/content/plain_values.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kPressPoint = 0.5F;
constexpr float kLongestTap = 0.2F;
constexpr float kLongestPauseBetweenTaps = 0.75F;

/// Reads `key` as "Name" or "Name(parameter=number)", and gives the number. Nothing when the key is empty or absent.
std::optional<float> ReadModifier(const Value& map, std::string_view key, std::string_view name,
                                  std::string_view parameter, float fallback) {
    const auto text = Read<std::string>(map, key, "");
    if (text.empty()) {
        return std::nullopt;
    }
    if (text == name) {
        return fallback;
    }
    const std::string opening = fmt::format("{}({}=", name, parameter);
    if (!text.starts_with(opening) || !text.ends_with(')')) {
        map.Fail("the only one of the {} is {}...), not \"{}\"", key, opening, text);
    }
    // Cuts off the opening and the final bracket: "Scale(factor=2)" has 15 characters and its
    // opening 13, which leaves the one character "2".
    return Value::Scalar(text.substr(opening.size(), text.size() - opening.size() - 1), false, {}).AsFloat();
}

std::vector<std::string> SplitGroups(const std::string& text) {
    std::vector<std::string> groups;
    for (std::size_t begin = 0; begin < text.size();) {
        // Without the limit, the last group would end at npos, and adding 1 would wrap round to 0
        // and start the text over.
        const std::size_t end = std::min(text.find(';', begin), text.size());
        groups.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return groups;
}

}  // namespace

InputAction::InputAction(Input& input, const Value& description)
    : m_input(input),
      m_name(description["name"].AsText()),
      m_isButton(description["type"].AsText() == "Button" || description["type"].AsText() == "button"),
      m_checksInitialState(Read(description, "initialStateCheck", false)),
      m_tapsNeeded(static_cast<int>(ReadModifier(description, "interactions", "MultiTap", "tapCount", 2).value_or(0))) {
    input.onFrame.AddListener(Bind(this, &InputAction::OnFrame));
    input.onControlChanged.AddListener(Bind(this, &InputAction::OnControlChanged));
}

void InputAction::AddBinding(const Value& description) {
    const std::string& path = description["path"].AsText();
    const std::optional<Control> control = FindControl(path);
    if (!control) {
        description.Fail("there is no control \"{}\"", path);
    }
    m_bindings.push_back({path, *control, ReadModifier(description, "processors", "Scale", "factor", 1).value_or(1),
                          SplitGroups(Read<std::string>(description, "groups", ""))});
}

// Asking for the present state changes nothing. The value is cleared ahead of Cancel, so listeners
// to cancelled receive 0.
void InputAction::SetEnabled(bool enabled) {
    if (std::exchange(m_enabled, enabled) == enabled) {
        return;
    }
    m_justEnabled = enabled;
    m_value = 0;
    Cancel();
}

void InputAction::OnFrame() {
    if (std::exchange(m_justEnabled, false) && m_checksInitialState) {
        Sample();
    }
    if (m_tapsNeeded > 0 && Clock::Now() > m_deadline) {
        Cancel();
    }
}

void InputAction::OnControlChanged(Control control) {
    if (m_enabled && std::ranges::count(m_bindings, control, &InputBinding::control) > 0) {
        Sample();
    }
}

// The value furthest from 0 wins with its sign kept: of -0.8 and 0.6 it is -0.8. Masked bindings
// count as 0.
void InputAction::Sample() {
    float strongest = 0;
    for (const InputBinding& binding : m_bindings) {
        const float value = binding.masked ? 0 : m_input->value(binding.control) * binding.scale;
        strongest = std::abs(value) > std::abs(strongest) ? value : strongest;
    }
    if (m_isButton || m_tapsNeeded > 0) {
        strongest = std::abs(strongest) >= kPressPoint ? 1 : 0;
    }
    // A button whose trigger goes from 0.6 to 0.9 is 1 both times, so it is performed only once.
    if (std::exchange(m_value, strongest) == strongest) {
        return;
    }
    if (m_tapsNeeded > 0) {
        CountTap(strongest != 0);
    } else if (strongest != 0) {
        Start();
        Raise(performed);
    } else {
        Cancel();
    }
}

// For two taps, a press at 0 allows until 0.2, a release at 0.1 until 0.85, a press at 0.5 until
// 0.7, and a release at 0.6 performs the action, with a value of 0.
void InputAction::CountTap(bool pressed) {
    m_deadline = Clock::Now() + (pressed ? kLongestTap : kLongestPauseBetweenTaps);
    if (pressed) {
        Start();
    } else if (m_inProgress && ++m_taps == m_tapsNeeded) {
        // Cleared here so that the deadline, once past, does not also cancel a finished multi-tap.
        m_inProgress = false;
        Raise(performed);
    }
}

void InputAction::Start() {
    if (!std::exchange(m_inProgress, true)) {
        m_taps = 0;
        Raise(started);
    }
}

void InputAction::Cancel() {
    if (std::exchange(m_inProgress, false)) {
        Raise(cancelled);
    }
}

// Passes a copy, so a listener that disables the action, and thereby clears m_value, does not
// alter what later listeners receive.
void InputAction::Raise(const Signal<float>& signal) const {
    Guarded([&] { signal.Invoke(float{m_value}); });
}

}  // namespace engine

/*
 * Gathers what the devices report between frames and hands it to the game in one go at the Input
 * stage. Touches and control changes wait in separate lists, and Run makes them the current
 * frame's before it calls any listener.
 */
#include "engine/input/input.h"

#include <utility>

namespace engine {
namespace {

/// In the order of Control.
constexpr std::array<std::string_view, static_cast<std::size_t>(Control::Wheel) + 1> kPaths{
    "<Gamepad>/leftStick/x",  "<Gamepad>/leftStick/y",   "<Gamepad>/rightStick/x",   "<Gamepad>/rightStick/y",
    "<Gamepad>/leftTrigger",  "<Gamepad>/rightTrigger",  "<Gamepad>/leftStickPress", "<Gamepad>/rightStickPress",
    "<Gamepad>/leftShoulder", "<Gamepad>/rightShoulder", "<Gamepad>/buttonSouth",    "<Gamepad>/buttonEast",
    "<Gamepad>/buttonWest",   "<Gamepad>/buttonNorth",   "<Mouse>/scroll/y"};

/// A worn stick neither rests at zero nor reaches its rim.
float WithDeadZone(float value) {
    // Works on the size and puts the sign back: 0.525 becomes (0.525 - 0.125) / 0.8 = 0.5, and
    // -0.525 becomes -0.5.
    return std::copysign(InverseLerp(0.125F, 0.925F, std::abs(value)), value);
}

}  // namespace

std::optional<Control> FindControl(std::string_view path) {
    const auto* found = std::find(kPaths.begin(), kPaths.end(), path);
    // The place in the table is the value of the Control, so both must keep the same order.
    return found != kPaths.end() ? std::optional(static_cast<Control>(found - kPaths.begin())) : std::nullopt;
}

void Input::Move(int finger, const Vec2& position) {
    // A mouse reports many times a frame; the game needs only where it got to.
    if (!m_reportedTouches.empty() && m_reportedTouches.back().phase == Touch::Phase::Move &&
        m_reportedTouches.back().finger == finger) {
        // Only the very last report is replaced, so a press, a release or another finger in
        // between keeps its place in the order.
        m_reportedTouches.pop_back();
    }
    m_reportedTouches.push_back({Touch::Phase::Move, finger, position});
}

void Input::Release(int finger, const Vec2& position) {
    m_reportedTouches.push_back({Touch::Phase::Release, finger, position});
}

void Input::Scroll(float notches, const Vec2& position) {
    m_reportedTouches.push_back({Touch::Phase::Scroll, kMouseFinger, position, notches});
    m_reportedChanges.push_back({Control::Wheel, notches * kWheelNotch});
    // A wheel has no resting position to report, so each turn is a pulse that falls back to zero
    // within the same frame.
    m_reportedChanges.push_back({Control::Wheel, 0});
}

void Input::SetControl(Control control, float value) {
    // This relies on the stick axes coming first in Control; triggers and buttons pass unchanged.
    m_reportedChanges.push_back({control, control <= Control::RightStickY ? WithDeadZone(value) : value});
}

void Input::ResetGamepad() {
    for (int control = 0; control < static_cast<int>(Control::Wheel); ++control) {
        SetControl(static_cast<Control>(control), 0);
    }
}

void Input::Run(Stage stage) {
    if (stage != Stage::Input) {
        return;
    }
    // Whatever a listener reports from here on lands in the emptied list and waits for the next
    // frame.
    m_touches.swap(m_reportedTouches);
    m_reportedTouches.clear();
    m_changes.swap(m_reportedChanges);
    m_reportedChanges.clear();

    onFrame.Invoke();
    for (const auto [control, value] : m_changes) {
        // The new value is stored before listeners hear of it, and a repeated value stays silent.
        if (std::exchange(m_values.at(static_cast<std::size_t>(control)), value) != value) {
            onControlChanged.Invoke(control);
        }
    }
}

}  // namespace engine

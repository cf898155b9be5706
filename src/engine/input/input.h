#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/system.h"

namespace engine {

/// What an action can be bound to. Sticks run from -1 to 1 with y up, triggers and buttons from 0 to 1.
enum class Control {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    LeftStickPress,
    RightStickPress,
    LeftShoulder,
    RightShoulder,
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    Wheel,
};

/// The control that a path such as "<Gamepad>/leftStick/y" means, if any.
std::optional<Control> FindControl(std::string_view path);

/// One thing that a finger, or the mouse, did. Positions are screen pixels from the bottom left.
struct Touch {
    enum class Phase { Press, Move, Release, Cancel, Scroll };

    Phase phase = Phase::Press;
    int finger = 0;
    Vec2 position;
    float notches = 0;  ///< Of a scroll; away from the user is positive.
};

/// The player's input, whatever gives it. A device or a script reports to it at any time, and the game learns of it,
/// in order, at the start of the next frame: a tap shorter than a frame is not lost.
class Input final : public System {
public:
    static constexpr int kMouseFinger = -1;

    /// What the wheel control reads for one notch.
    static constexpr float kWheelNotch = 0.025F;

    void Press(int finger, const Vec2& position) {
        m_reportedTouches.push_back({Touch::Phase::Press, finger, position});
    }
    void Move(int finger, const Vec2& position);
    void Release(int finger, const Vec2& position);

    /// Lifts every finger without a click, as when the window loses the focus.
    void CancelTouches() { m_reportedTouches.push_back({Touch::Phase::Cancel}); }

    /// The wheel turned while the mouse was at `position`.
    void Scroll(float notches, const Vec2& position);

    /// A gamepad's raw reading; a stick's dead zone is applied here.
    void SetControl(Control control, float value);

    /// Lets go of every stick and button, as when the gamepad is unplugged.
    void ResetGamepad();

    /// A gyroscope's reading in radians a second, about the screen's x (right), y (up) and z (towards the player).
    void SetRotationRate(const Vec3& rate) { m_rotationRate = rate; }

    /// Makes what has been reported the input of this frame.
    void Run(Stage stage) override;

    std::span<const Touch> touches() const { return m_touches; }
    float value(Control control) const { return m_values.at(static_cast<std::size_t>(control)); }

    /// Nothing on a device without a gyroscope.
    const std::optional<Vec3>& rotationRate() const { return m_rotationRate; }

    /// Raised once a frame, ahead of that frame's changes.
    Signal<> onFrame;
    Signal<Control> onControlChanged;

private:
    struct Change {
        Control control;
        float value;
    };

    std::vector<Touch> m_reportedTouches;
    std::vector<Touch> m_touches;
    std::vector<Change> m_reportedChanges;
    std::vector<Change> m_changes;
    std::array<float, static_cast<std::size_t>(Control::Wheel) + 1> m_values{};
    std::optional<Vec3> m_rotationRate;
};

}  // namespace engine

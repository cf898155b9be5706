/*
 * Turns SDL's events into calls on the Input service. Each event is offered to the mouse and
 * gamepad handlers first, then checked for fingers, the gyroscope and the loss of focus. Mouse and
 * finger positions both become a share of the window and then pass through ToScreen, so they reach
 * Input in the same coordinates. Nothing is applied to the game here: Input gathers the reports
 * until its own stage of the frame.
 */
#include "engine/device/input_devices.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// The direction is 1 or -1; with -1 on the vertical axes, pushing a stick up reports a positive
// value.
struct Axis {
    Control control;
    float direction;
};

/// In SDL's order. Its sticks count downwards.
constexpr std::array<Axis, SDL_CONTROLLER_AXIS_MAX> kAxes{{{Control::LeftStickX, 1},
                                                           {Control::LeftStickY, -1},
                                                           {Control::RightStickX, 1},
                                                           {Control::RightStickY, -1},
                                                           {Control::LeftTrigger, 1},
                                                           {Control::RightTrigger, 1}}};

// A button that is not listed here matches nothing in HandleGamepad and is passed over.
constexpr std::array<std::pair<int, Control>, 8> kButtons{{
    {SDL_CONTROLLER_BUTTON_A, Control::ButtonSouth},
    {SDL_CONTROLLER_BUTTON_B, Control::ButtonEast},
    {SDL_CONTROLLER_BUTTON_X, Control::ButtonWest},
    {SDL_CONTROLLER_BUTTON_Y, Control::ButtonNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Control::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, Control::RightStickPress},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::RightShoulder},
}};

// Opens the first gyroscope found. Null is a valid result: the unique_ptr that takes it then never
// calls CloseGyroscope.
void* OpenGyroscope() {
    for (int index = 0; index < SDL_NumSensors(); ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) {
            return SDL_SensorOpen(index);
        }
    }
    return nullptr;
}

void CloseGyroscope(void* sensor) {
    SDL_SensorClose(static_cast<SDL_Sensor*>(sensor));
}

void CloseGamepad(void* gamepad) {
    SDL_GameControllerClose(static_cast<SDL_GameController*>(gamepad));
}

/// A position from the top left, in 0..1 of the window.
Vec2 ToScreen(const Vec2& share) {
    // Flips the vertical axis, as Input counts from the bottom left. On a 1280x720 screen, a share
    // of (0.25, 0.25) becomes (320, 540).
    return Vec2(share.x, 1 - share.y) * Screen::size();
}

}  // namespace

// Members start in the order of their declaration, so the sensor subsystem runs before the
// gyroscope is opened. They end in reverse, so the gamepads and the gyroscope are closed before
// their subsystems quit.
InputDevices::InputDevices(const Window& window)
    : m_window(window),
      m_gamepadSubsystem(SDL_INIT_GAMECONTROLLER),
      m_sensorSubsystem(SDL_INIT_SENSOR),
      m_gyroscope(OpenGyroscope(), CloseGyroscope) {
    // Otherwise SDL would make mouse events out of touches as well, and one finger would be
    // reported twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
}

void InputDevices::Handle(const SDL_Event& event) {
    HandleMouse(event);
    HandleGamepad(event);
    if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP) {
        HandleFinger(event.tfinger);
    } else if (event.type == SDL_SENSORUPDATE) {
        Service<Input>().SetRotationRate({event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]});
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen while another window has the focus may never arrive, so whatever is
        // held is let go now.
        Service<Input>().CancelTouches();
        Service<Input>().ResetGamepad();
    }
}

void InputDevices::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touchpad has fingers too, but they are not on the picture.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    Input& input = Service<Input>();
    // Keeps the low 31 bits of SDL's 64-bit id, which makes the number fit an int and never
    // negative.
    const auto finger = static_cast<int>(event.fingerId & INT_MAX);
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        input.Press(finger, position);
    } else if (event.type == SDL_FINGERMOTION) {
        input.Move(finger, position);
    } else {
        input.Release(finger, position);
    }
}

void InputDevices::HandleMouse(const SDL_Event& event) {
    Input& input = Service<Input>();
    if (event.type == SDL_MOUSEMOTION) {
        // Kept because Scroll is given this position. Without the left button held, a motion only
        // updates it and sends no Move.
        m_mouse = MouseToScreen(event.motion.x, event.motion.y);
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
            input.Move(Input::kMouseFinger, m_mouse);
        }
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        input.Press(Input::kMouseFinger, MouseToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        input.Release(Input::kMouseFinger, MouseToScreen(event.button.x, event.button.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        input.Scroll(event.wheel.preciseY, m_mouse);
    }
}

void InputDevices::HandleGamepad(const SDL_Event& event) {
    Input& input = Service<Input>();
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // When a gamepad is added, `which` is a device index, but on removal it is an instance id.
        // The id is looked up here so that the removal below can find its entry.
        m_gamepads.emplace_back(SDL_JoystickGetDeviceInstanceID(event.cdevice.which),
                                Device(SDL_GameControllerOpen(event.cdevice.which), CloseGamepad));
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // Erasing the entry also closes the gamepad, through its deleter.
        std::erase_if(m_gamepads, [&](const auto& gamepad) { return gamepad.first == event.cdevice.which; });
        // All gamepads share one set of values, so this also zeroes what another one holds, until
        // its next event.
        input.ResetGamepad();
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        const Axis& axis = kAxes.at(event.caxis.axis);
        // SDL's values run from -32768 to 32767, so a stick pushed fully up gives 32768 / 32767,
        // slightly over 1, which the clamp brings back to 1.
        input.SetControl(axis.control, Clamp(axis.direction * event.caxis.value / SDL_JOYSTICK_AXIS_MAX, -1, 1));
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        for (const auto& [button, control] : kButtons) {
            if (button == event.cbutton.button) {
                input.SetControl(control, event.cbutton.state == SDL_PRESSED ? 1 : 0);
            }
        }
    }
}

Vec2 InputDevices::MouseToScreen(int x, int y) const {
    // Adding a half aims at the middle of the point: in a window 1280 wide, x = 0 gives 0.5 /
    // 1280. The size is at least 1, so an empty window causes no division by zero.
    return ToScreen((Vec2(x, y) + 0.5F) / Vec2(glm::max(m_window.pointSize(), 1)));
}

}  // namespace engine

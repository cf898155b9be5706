#include "engine/device/virtual_touch_screen.h"

#include <SDL.h>

#include "engine/core/error.h"
#include "engine/device/input_devices.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

/// SDL offers no way to add a touch screen of one's own but this: when mouse clicks are to count as touches too,
/// it registers a direct touch screen under this id. A playthrough has no mouse, so no other touches come of it.
constexpr SDL_TouchID kScreenId = SDL_MOUSE_TOUCHID;

Subsystem StartVideo() {
    // Touches need SDL's video subsystem but no picture; a window of the game's, if any, is offscreen too.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    return Subsystem(SDL_INIT_VIDEO);
}

}  // namespace

const std::uint32_t VirtualTouchScreen::kDown = SDL_FINGERDOWN;
const std::uint32_t VirtualTouchScreen::kMotion = SDL_FINGERMOTION;
const std::uint32_t VirtualTouchScreen::kUp = SDL_FINGERUP;

VirtualTouchScreen::VirtualTouchScreen() : m_video(StartVideo()) {
    if (!m_video.running() || SDL_GetTouchDeviceType(kScreenId) != SDL_TOUCH_DEVICE_DIRECT) {
        Fail("no touch screen can be made: {}", SDL_GetError());
    }
}

void VirtualTouchScreen::Send(std::uint32_t type, int finger, const Vec2& point) {
    // SDL's fingers are in 0..1 of the screen from the top left.
    const Vec2 share = point / Screen::size();
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = kScreenId;
    event.tfinger.fingerId = finger;
    event.tfinger.x = share.x;
    event.tfinger.y = 1 - share.y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
    if (SDL_PushEvent(&event) != 1) {
        Fail("a touch cannot be sent: {}", SDL_GetError());
    }
    // Only fingers are taken from the queue; whatever else is in it stays for its reader.
    for (SDL_Event taken; SDL_PeepEvents(&taken, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERMOTION) == 1;) {
        InputDevices::HandleFinger(taken.tfinger);
    }
}

}  // namespace engine

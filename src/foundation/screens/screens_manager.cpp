#include "foundation/screens/screens_manager.h"

#include "foundation/screens/screen_controller.h"

namespace VorunGames::UI::Screens {

using engine::Ref;
using engine::Routine;

Routine ScreensManager::ShowLast() {
    if (const Ref<ScreenController> top = Top()) {
        m_isDisplayed = true;
        co_yield top->Show();
    }
}

Routine ScreensManager::HideLast() {
    if (const Ref<ScreenController> top = Top()) {
        m_isDisplayed = false;
        co_yield top->Hide();
    }
}

Routine ScreensManager::Overlap(Ref<ScreenController> screen) {
    co_yield HideLast();
    co_yield Push(screen);
}

Routine ScreensManager::Replace(Ref<ScreenController> screen) {
    co_yield Pop();
    co_yield Push(screen);
}

Routine ScreensManager::Back() {
    co_yield Pop();
    onScreenChange.Invoke(Top());
    co_yield ShowLast();
}

void ScreensManager::Preload(const Ref<ScreenController>& screen, bool isDisplayed) {
    m_isDisplayed = isDisplayed;
    screens.push_back(screen);
}

void ScreensManager::Remove(const Ref<ScreenController>& screen) {
    if (const auto found = std::find(screens.begin(), screens.end(), screen); found != screens.end()) {
        screens.erase(found);
    }
}

Routine ScreensManager::Pop() {
    co_yield HideLast();
    if (Top()) {
        screens.pop_back();
    }
}

Routine ScreensManager::Push(Ref<ScreenController> screen) {
    // A screen stands on the stack once. One that is opened again while it still hides on its way off was never
    // taken off; a second entry would show it again once it had been closed, with its controller already disabled.
    std::erase(screens, screen);
    screens.push_back(screen);
    onScreenChange.Invoke(screen);
    co_yield ShowLast();
}

Ref<ScreenController> ScreensManager::Top() {
    std::erase(screens, nullptr);
    return screens.empty() ? nullptr : screens.back();
}

}  // namespace VorunGames::UI::Screens

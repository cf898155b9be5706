#pragma once

#include "engine/prelude.h"

namespace VorunGames::UI::Screens {

class ScreenController;

/// A stack of animated screens that refuses no request. As a step it hides the top if that is shown, and else
/// shows it.
class ScreensManager final : public engine::Asset, public engine::Step {
public:
    /// The last one is the top.
    std::vector<engine::Ref<ScreenController>> screens;

    /// With the new top, or with none when the stack has become empty.
    engine::Signal<engine::Ref<ScreenController>> onScreenChange;

    engine::Routine ShowLast();
    engine::Routine HideLast();
    engine::Routine Overlap(engine::Ref<ScreenController> screen);
    engine::Routine Replace(engine::Ref<ScreenController> screen);
    engine::Routine Back();

    /// These two change the stack at once, with no clip and no event.
    void Preload(const engine::Ref<ScreenController>& screen, bool isDisplayed);
    void Remove(const engine::Ref<ScreenController>& screen);

    bool IsLast(const engine::Ref<ScreenController>& screen) { return screen && screen == Top(); }

private:
    engine::Routine Process() override { return m_isDisplayed ? HideLast() : ShowLast(); }
    engine::Routine Pop();
    engine::Routine Push(engine::Ref<ScreenController> screen);

    /// Screens that went with their scene leave the stack here.
    engine::Ref<ScreenController> Top();

    bool m_isDisplayed = false;
};

}  // namespace VorunGames::UI::Screens

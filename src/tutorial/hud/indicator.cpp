/*
 * Runs the countdowns and does the number formatting and tinting that the HUD displays share. A
 * countdown is a routine of the indicator that started it, so StopAllRoutines on that component
 * ends it as well.
 */
#include "tutorial/hud/indicator.h"

#include "engine/core/format.h"
#include "engine/prelude.h"

using engine::Clock;
using engine::Ref;
using engine::Text;

namespace {

engine::Routine Countdown(Ref<Text> label, float end) {
    // The end is a fixed moment, so uneven frame times do not add up to an error.
    while (Clock::Now() < end) {
        label->SetText("{0:F1}", {end - Clock::Now()});
        co_yield engine::NextFrame();
    }
}

}  // namespace

void Indicator::StartCountdown(const Ref<Text>& label, float seconds) {
    if (node().activeInHierarchy()) {
        StartRoutine(Countdown(label, Clock::Now() + seconds));
    }
}

std::string GroupedNumber(double value) {
    return engine::FormatNumber(value, "n0", ' ');
}

void ShowCount(Text& label, int present, int capacity) {
    label.SetText("{0}/{1}", {static_cast<double>(present), static_cast<double>(capacity)});
}

void Tint(const engine::Node& root, const engine::Color& color) {
    for (const auto& graphic : root.FindAllInChildren<engine::Graphic>()) {
        graphic->color = color;
    }
}

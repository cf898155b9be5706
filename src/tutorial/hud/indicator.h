#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

/// A display of the local HUD that answers the aircraft's events through the animator beside it.
class Indicator : public engine::Component {
protected:
    engine::Animator& animator() const { return *Find<engine::Animator>(); }

    /// Counts those seconds down on the label, in tenths, and leaves the last value standing. The aircraft goes on
    /// raising events while its HUD is switched off; then this does nothing.
    void StartCountdown(const engine::Ref<engine::Text>& label, float seconds);
};

/// Rounded to a whole number, with a space between thousands, as the local HUD and the debriefing write numbers.
std::string GroupedNumber(double value);

/// As in "30/200".
void ShowCount(engine::Text& label, int present, int capacity);

/// Colours every graphic on the node and on the active nodes below it.
void Tint(const engine::Node& root, const engine::Color& color);

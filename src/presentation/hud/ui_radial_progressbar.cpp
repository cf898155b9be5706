/*
 * Drives a round gauge: one component sets the picture's fill from a value, and the other reads
 * that fill each frame and turns the node by it.
 */
#include "presentation/hud/ui_radial_progressbar.h"

#include "engine/ui/picture.h"

namespace VorunGames::UI {

void UIRadialProgressbar::Describe(engine::TypeBuilder<UIRadialProgressbar>& type) {
    type.Field("min", &UIRadialProgressbar::min)
        .Field("max", &UIRadialProgressbar::max)
        .Method("SetValue", &UIRadialProgressbar::SetValue)
        .Method("SetZero", &UIRadialProgressbar::SetZero)
        .Method("SetOneFour", &UIRadialProgressbar::SetOneFour)
        .Method("SetHalf", &UIRadialProgressbar::SetHalf)
        .Method("SetThreeFour", &UIRadialProgressbar::SetThreeFour)
        .Method("SetMax", &UIRadialProgressbar::SetMax);
}

// With the default limits, 0.25 fills a quarter and 1.5 is held at 1. `max` is the divisor, so it
// must not be 0.
void UIRadialProgressbar::SetValue(float value) {
    Find<engine::Picture>()->SetFill(engine::Clamp(value / max, min, max));
}

void UIAimDistanceFillFlip::OnCreated() {
    // OnEnabled mirrors this saved scale, not the current one, so enabling twice does not undo the
    // mirroring.
    m_initLocalScale = node().localScale();
    m_initRotation = node().localRotation();
}

void UIAimDistanceFillFlip::OnFrame() {
    // A fill of 0.25 gives a turn of -90 degrees.
    node().SetLocalRotation(engine::AngleAxis(-Find<engine::Picture>()->fill() * 360, engine::kForward));
}

void UIAimDistanceFillFlip::OnDisabled() {
    node().SetLocalScale(m_initLocalScale);
    node().SetLocalRotation(m_initRotation);
}

}  // namespace VorunGames::UI

/*
 * Turns pointer events into presses and clicks, and alters a node's placement to show its state.
 * Pointer down settles whether the press is held, and Modify derives tint and size from that and
 * the time of release. Clicks go to OnClicked, which Toggle answers by flipping itself through
 * SetOn.
 */
#include "engine/ui/button.h"

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kSpringBackSeconds = 0.12F;
constexpr Color kPressedTint{0.78F, 0.78F, 0.78F, 1};
constexpr Color kLockedTint{0.7F, 0.7F, 0.7F, 0.5F};

}  // namespace

void Clickable::Describe(TypeBuilder<Clickable>& type) {
    type.Field("interactable", &Clickable::interactable)
        .Field("pressedScale", &Clickable::pressedScale)
        .Field("press", &Clickable::press);
}

bool Clickable::answers() const {
    const std::optional<Placement> placement = PlacementOf(node());
    return interactable && placement && placement->interactable;
}

void Clickable::OnPointerDown(const PointerEvent& /*event*/) {
    m_held = answers();
    if (m_held) {
        press.Invoke();
    }
}

void Clickable::OnPointerUp(const PointerEvent& /*event*/) {
    if (m_held) {
        m_held = false;
        m_releaseTime = Clock::Now();
    }
}

void Clickable::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked afresh, since the node may have stopped answering after the finger came down.
    if (answers()) {
        OnClicked();
    }
}

void Clickable::Modify(Placement& placement) const {
    // Depth is 1 while held, then falls evenly: 0.03 seconds after release it is 0.75. The initial
    // release time of minus infinity gives 0.
    const float depth = m_held ? 1 : 1 - Clamp01((Clock::Now() - m_releaseTime) / kSpringBackSeconds);
    placement.tint = placement.tint * (interactable ? Lerp(Color(), kPressedTint, depth) : kLockedTint);
    // It shrinks only to the eye, or a finger on its rim would slip off.
    if (depth > 0 && placement.purpose == Placement::Purpose::Drawing) {
        const float scale = Lerp(1.0F, pressedScale, depth);
        // Keeps the centre in place: at 100 with scale 0.95, the shift of 5 plus 95 is 100 again.
        const Vec3 shift(placement.rect.center() * (1 - scale), 0);
        placement.toScreen = glm::scale(glm::translate(placement.toScreen, shift), Vec3(scale));
    }
}

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Clickable>()
        .Field("mark", &Toggle::mark)
        .Field("changed", &Toggle::changed)
        .Property("isOn", &Toggle::isOn, &Toggle::SetOnSilently)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on != m_isOn) {
        SetOnSilently(on);
        changed.Invoke(on);
    }
}

// Sets the mark even when the state stays the same, which OnCreated relies on to bring the two
// into line.
void Toggle::SetOnSilently(bool on) {
    m_isOn = on;
    if (mark) {
        mark->SetEnabled(on);
    }
}

}  // namespace engine

#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer.h"

namespace engine {

/// The base of what is clicked. It sinks and darkens under a finger, and is dimmed while it is not interactable.
class Clickable : public Component, public IPressHandler, public IPlacementModifier {
public:
    bool interactable = true;
    float pressedScale = 0.95F;
    Signal<> press;  ///< As a finger comes down on it, which is when its sound belongs.

    static void Describe(TypeBuilder<Clickable>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnDisabled() override { m_held = false; }
    void Modify(Placement& placement) const override;

protected:
    virtual void OnClicked() = 0;

private:
    bool answers() const;

    bool m_held = false;
    float m_releaseTime = -INFINITY;
};

class Button final : public Clickable {
public:
    Signal<> click;

    static void Describe(TypeBuilder<Button>& type) { type.Base<Clickable>().Field("click", &Button::click); }

private:
    void OnClicked() override { click.Invoke(); }
};

/// A switch that a click flips. Its `mark` is shown while it is on.
class Toggle final : public Clickable {
public:
    Ref<Graphic> mark;
    Signal<bool> changed;

    static void Describe(TypeBuilder<Toggle>& type);

    bool isOn() const { return m_isOn; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnCreated() override { SetOnSilently(m_isOn); }

private:
    void OnClicked() override { SetOn(!m_isOn); }

    bool m_isOn = false;
};

}  // namespace engine

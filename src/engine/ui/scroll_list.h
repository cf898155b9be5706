#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Moves `content` up and down within its own rectangle by drag and wheel, and lets it glide on after a flick. The
/// content is pinned to the top; a Mask hides what lies outside.
class ScrollList final : public Component, public IDragHandler, public IScrollHandler {
public:
    Ref<RectTransform> content;

    /// Optional. Its anchors are set to span the part of the content that is in view.
    Ref<RectTransform> thumb;

    static void Describe(TypeBuilder<ScrollList>& type);

    void OnBeginDrag(const PointerEvent& /*event*/) override { m_held = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { m_held = false; }
    void OnScroll(float notches) override;

    void CheckContent() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    void ScrollTo(float offset);
    void PlaceThumb(float from, float to) const;

    bool m_held = false;
    float m_dragged = 0;  ///< In this frame.
    float m_speed = 0;
};

}  // namespace engine

/*
 * Places elements on the canvas by way of the main camera, and turns them by their position there.
 */
#include "presentation/hud/ui_world_to_screen.h"

#include "engine/ui/rect_transform.h"
#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"

namespace VorunGames::UI {

using engine::Camera;

void UIWorldToScreen::Describe(engine::TypeBuilder<UIWorldToScreen>& type) {
    type.Field("clampPositionByRectBorders", &UIWorldToScreen::clampPositionByRectBorders);
}

void UIWorldToScreen::SetWorldPosition(const engine::Vec3& worldPosition) {
    const CanvasPoint point =
        WorldToCanvas(*Camera::Main(), m_canvas->root().rect(), worldPosition, clampPositionByRectBorders);
    node().SetLocalPosition({point.position, 0});
    // The new state is stored before the listeners run, so Current() agrees with what they are
    // told. It starts as false: a first point on screen is announced, a first point off screen is
    // not.
    if (std::exchange(m_current, point.onScreen) != point.onScreen) {
        m_onScreen.Invoke(point.onScreen);
    }
}

void UICanvasCameraConfigurator::OnCreated() {
    Find<engine::Canvas>()->SetCamera(Camera::Main());
}

void UIElementLookToCanvasCenter::Describe(engine::TypeBuilder<UIElementLookToCanvasCenter>& type) {
    type.ExecutionOrder(Order::kAfterAnchors).Field("correction", &UIElementLookToCanvasCenter::correction);
}

void UIElementLookToCanvasCenter::OnLateFrame() {
    // Runs after the anchors, so the position is the one set in this frame.
    node().SetLocalRotation(Pointing(Find<engine::RectTransform>()->PositionInCanvas(), correction));
}

}  // namespace VorunGames::UI

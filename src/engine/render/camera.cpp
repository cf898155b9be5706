/*
 * Links cameras to the render system, which is handed each one on creation and asked for the main
 * one, and turns a camera's node and fields into a view.
 */
#include "engine/render/camera.h"

#include "engine/content/type_builder.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/scene/execution_order.h"

namespace engine {

Ref<Camera> Camera::Main() {
    return Service<RenderSystem>().mainCamera();
}

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.ExecutionOrder(order::kRendering)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clear", &Camera::clear)
        .Field("background", &Camera::background)
        .Field("order", &Camera::order);
}

// Built anew on every call and never stored, so WorldToScreen and ScreenRay, which both go through
// it, use the node, lens and screen size of that moment.
View Camera::view() const {
    return {node().position(), node().rotation(), {fieldOfView, nearClip, farClip}, Screen::size()};
}

void Camera::OnCreated() {
    Service<RenderSystem>().Add(*this);
}

}  // namespace engine

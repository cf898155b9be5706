/*
 * Works out where a canvas lies on the screen and how large its units are. Nested canvases take
 * their scale from the root, and their camera too unless they were given one. RootPlacement joins
 * rectangle, scale and camera into the matrix from canvas units to pixels, and ScreenToLocal goes
 * back through a placement. A canvas is registered with the UiSystem between OnEnabled and
 * OnDisabled.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/execution_order.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// Takes the origin to the screen's centre.
Mat4 FromScreenCentre(const Vec2& scale) {
    // Scales first, then shifts: in a 1280 by 720 window with scale 2, (10, 0) lands on (660,
    // 360).
    return glm::scale(glm::translate(Mat4(1), Vec3(Screen::size() / 2.0F, 0)), Vec3(scale, 1));
}

}  // namespace

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.ExecutionOrder(order::kCanvases)
        .Field("mode", &Canvas::mode)
        .Field("camera", &Canvas::m_camera)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

Ref<Camera> Canvas::camera() const {
    if (m_camera) {
        return m_camera;
    }
    return isRoot() ? Camera::Main() : root().camera();
}

const Canvas& Canvas::root() const {
    const Canvas* outermost = this;
    // The walk ends at the first world canvas, so nothing above one is looked at.
    for (Ref<Node> above = node().parent(); above && outermost->mode != Mode::World; above = above->parent()) {
        if (const Canvas* canvas = FindExact<Canvas>(*above)) {
            outermost = canvas;
        }
    }
    return *outermost;
}

Rect Canvas::rect() const {
    if (!isRoot()) {
        return RectOf(node());
    }
    if (mode == Mode::World) {
        return RectWithin(node(), {});
    }
    // A 1920 by 1080 window at scale 1.5 gives half of (640, 360), so the canvas is 1280 by 720
    // units.
    const Vec2 half = Screen::size() / (2 * scaleFactor());
    return {-half, half};
}

float Canvas::scaleFactor() const {
    const CanvasScaler* scaler = FindExact<CanvasScaler>(root().node());
    return scaler != nullptr && scaler->enabled() ? scaler->scaleFactor() : 1;
}

Vec2 Canvas::ScreenToLocal(const Vec2& point) const {
    const std::optional<Placement> placement = PlacementOf(node());
    return placement ? placement->FromScreen(point).value_or(Vec2()) : Vec2();
}

std::optional<Placement> Canvas::RootPlacement(Placement::Purpose purpose) const {
    if (mode != Mode::Overlay && !(camera() && camera()->activeAndEnabled())) {
        return std::nullopt;
    }
    Placement placement{.purpose = purpose, .rect = rect(), .canvasScale = scaleFactor()};
    if (mode == Mode::World) {
        const View view = camera()->view();
        Mat4 fromCamera = node().LocalToWorld();
        // Makes positions relative to the camera's before ToClipSpace is applied.
        fromCamera[3] -= Vec4(view.position(), 0);
        // Half the screen's size as scale takes clip coordinates of -1..1 to the screen's edges.
        // The shift to the centre is multiplied by w, so it survives the later divide.
        placement.toScreen = FromScreenCentre(Screen::size() / 2.0F) * view.ToClipSpace() * fromCamera;
    } else {
        placement.toScreen = FromScreenCentre(Vec2(placement.canvasScale));
    }
    // Comes last, so that the node's modifiers work on a finished rectangle and matrix.
    placement.ModifyBy(node());
    return placement;
}

void Canvas::OnEnabled() {
    Service<UiSystem>().Add(*this);
}

/// Keeps the node facing as the canvas is seen, so that the world rotations of its elements mean what they show.
void Canvas::OnLateFrame() {
    if (mode == Mode::World || !isRoot()) {
        return;
    }
    const Ref<Camera> seenBy = mode == Mode::Camera ? camera() : nullptr;
    const Quat facing = seenBy ? seenBy->node().rotation() : Quat();
    if (node().rotation() != facing) {
        node().SetRotation(facing);
    }
}

void Canvas::OnDisabled() {
    Service<UiSystem>().Remove(*this);
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("referenceResolution", &CanvasScaler::referenceResolution);
}

float CanvasScaler::scaleFactor() const {
    const Vec2 ratio = Screen::size() / referenceResolution;
    // The smaller ratio keeps the whole reference in view: 1600 by 720 against 1280 by 720 gives
    // 1.25 and 1, so the scale is 1 and the canvas is 1600 units wide.
    return std::min(ratio.x, ratio.y);
}

void CanvasScaler::CheckContent() {
    // scaleFactor divides by both sides, and rect divides by its result.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) {
        Fail("the reference resolution must be positive");
    }
}

}  // namespace engine

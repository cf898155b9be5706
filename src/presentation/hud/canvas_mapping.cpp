/*
 * Converts between world points, screen pixels and units of a canvas centred on the origin. World
 * points are projected, scaled and shifted to the centre, then ShowProjected mirrors them, tests
 * them against the border and clamps them if asked. The other functions scale drags and taps, or
 * build rotations about the forward axis.
 */
#include "presentation/hud/canvas_mapping.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace VorunGames::UI {

using engine::Camera;
using engine::Rect;
using engine::Screen;
using engine::Vec2;
using engine::Vec3;

namespace {

/// 1 on the border, and more beyond it.
float Reach(const Rect& canvas, const Vec2& point) {
    // As the canvas is centred, its max is half its size. With a max of (800, 450), the point
    // (400, -900) gives max(0.5, 2) = 2, and OntoBorder divides by that to reach (200, -450).
    return std::max(std::abs(point.x) / canvas.max.x, std::abs(point.y) / canvas.max.y);
}

Vec2 OntoBorder(const Rect& canvas, const Vec2& point) {
    const float reach = Reach(canvas, point);
    // What lies dead astern has no side of its own.
    return reach > 0 ? point / reach : Vec2(0, canvas.min.y);
}

}  // namespace

CanvasPoint WorldToCanvas(const Camera& camera, const Rect& canvas, const Vec3& point, bool clampToBorder) {
    const Vec3 screen = camera.WorldToScreen(point);
    // Screen pixels count from a corner, so subtracting max moves the origin to the centre. One
    // factor, taken from the widths, serves both axes, which needs a canvas with the proportions
    // of the screen.
    return ShowProjected(canvas, {Vec2(screen) * (canvas.width() / Screen::width()) - canvas.max, screen.z},
                         clampToBorder);
}

CanvasPoint ShowProjected(const Rect& canvas, const Vec3& projected, bool clampToBorder) {
    // A projection from behind the camera comes out reversed: (100, 50) at depth -5 becomes (-100,
    // -50). It never counts as on screen, even if it falls inside the canvas.
    const Vec2 position = Vec2(projected) * (projected.z < 0 ? -1.0F : 1);
    const bool onScreen = projected.z > 0 && Reach(canvas, position) <= 1;
    return {clampToBorder && !onScreen ? OntoBorder(canvas, position) : position, onScreen};
}

Vec3 DirectionThrough(const Camera& camera, const Rect& canvas, const Vec2& point) {
    return camera.ScreenRay(Screen::size() / canvas.size() * (point + canvas.max)).direction;
}

Vec2 ToCanvasUnits(const Rect& canvas, const Vec2& pixels) {
    return canvas.size() / Screen::size() * pixels;
}

float TapDisplacement(const Rect& canvas, const Vec2& from, const Vec2& to) {
    return glm::length(ToCanvasUnits(canvas, to - from)) / Screen::height();
}

Vec2 Dragged(const Rect& canvas, const Vec2& position, const Vec2& pixels, bool clampToBorder) {
    const Vec2 moved = position + ToCanvasUnits(canvas, pixels);
    // The position itself is held inside, not the edges of the panel, so a panel may still hang
    // over the border.
    return clampToBorder ? glm::clamp(moved, canvas.min, canvas.max) : moved;
}

engine::Quat Pointing(const Vec2& direction, float restAngle) {
    return engine::AngleAxis(engine::Atan2(direction.y, direction.x) * engine::kRadToDeg - restAngle, engine::kForward);
}

engine::Quat LevelWithHorizon(const Camera& camera) {
    return engine::AngleAxis(-camera.node().eulerAngles().z, engine::kForward);
}

}  // namespace VorunGames::UI

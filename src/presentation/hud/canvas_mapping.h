#pragma once

#include "engine/core/geometry.h"
#include "engine/render/camera.h"

// Between the world, the screen and a canvas that fills the screen. `canvas` is its rectangle, centred on the origin.
namespace VorunGames::UI {

struct CanvasPoint {
    engine::Vec2 position;
    /// Inside the canvas, its edges included, and in front of the camera.
    bool onScreen = false;
};

/// Where a world point shows. One behind the camera is mirrored, so that it lies on the side to turn to.
/// With `clampToBorder`, one that is off screen slides along its direction from the centre onto the border.
CanvasPoint WorldToCanvas(const engine::Camera& camera, const engine::Rect& canvas, const engine::Vec3& point,
                          bool clampToBorder);

/// The same for a point that is projected already: its place on the canvas, and in z its depth.
CanvasPoint ShowProjected(const engine::Rect& canvas, const engine::Vec3& projected, bool clampToBorder);

/// The direction in which the camera looks through a point of the canvas.
engine::Vec3 DirectionThrough(const engine::Camera& camera, const engine::Rect& canvas, const engine::Vec2& point);

/// A movement in screen pixels, in canvas units.
engine::Vec2 ToCanvasUnits(const engine::Rect& canvas, const engine::Vec2& pixels);

/// How far a finger moved between two screen points, as tap spots measure it: canvas units per pixel of screen height.
float TapDisplacement(const engine::Rect& canvas, const engine::Vec2& from, const engine::Vec2& to);

/// Where a panel at `position` goes when it is dragged by `pixels`.
engine::Vec2 Dragged(const engine::Rect& canvas, const engine::Vec2& position, const engine::Vec2& pixels,
                     bool clampToBorder);

/// The local rotation that turns an element along `direction`. Unturned, it points `restAngle` degrees from the right.
engine::Quat Pointing(const engine::Vec2& direction, float restAngle = 90);

/// The local rotation that keeps an element level with the horizon.
engine::Quat LevelWithHorizon(const engine::Camera& camera);

}  // namespace VorunGames::UI

#pragma once

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

/// At first the screen is as large as the canvas, so a unit is a pixel.
class UiTest : public GameTest {
protected:
    /// `children` is a list of nodes in flow style.
    void PlaceOnCanvas(const std::string& children) {
        Place("[{name: Canvas, template: ui-canvas, children: " + children + "}]");
        RunFrames();
    }

    static engine::Rect BoundsOf(std::string_view name) { return PlacementOf(NodeNamed(name)).value().ScreenBounds(); }

    void Tap(const engine::Vec2& point) {
        input.Press(0, point);
        input.Release(0, point);
        RunFrames();
    }
    void Tap(std::string_view name) { Tap(BoundsOf(name).center()); }

    engine::Input& input = engine::Service<engine::Input>();
};

MATCHER_P4(Spans, left, bottom, right, top, "") {
    *result_listener << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return glm::distance(engine::Vec4(arg.min, arg.max), engine::Vec4(left, bottom, right, top)) < 0.05F;
}

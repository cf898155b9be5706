#pragma once

#include "engine/device/display.h"
#include "support/game_test.h"

/// A GameTest that can look at the picture. It needs no display.
class PictureTest : public GameTest {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    /// Runs a frame and paints it.
    engine::Image Look() {
        RunFrames();
        return m_display.Capture();
    }

    /// Shows the world as it stands `count` times, as frames in a window would, and reads what the screen holds then,
    /// without finishing the last of them.
    engine::Image ShowAndRead(int count) {
        for (int i = 0; i < count; ++i) {
            m_display.Show();
        }
        engine::Painter::Finish();
        return engine::Painter::ReadScreen();
    }

    /// At a place given in 0..1 from the bottom left.
    static engine::Color ColorAt(const engine::Image& picture, float x, float y) {
        return Unpack(picture.At(static_cast<int>(x * kWidth), kHeight - 1 - static_cast<int>(y * kHeight)));
    }
    engine::Color LookAt(float x, float y) { return ColorAt(Look(), x, y); }

    int drawCalls() const { return m_display.drawCalls(); }
    std::int64_t uploadedBytes() const { return m_display.uploadedBytes(); }

private:
    engine::Display m_display{{"", kWidth, kHeight, engine::WindowOptions::Mode::Offscreen}};
};

MATCHER_P3(IsColor, r, g, b, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(engine::Vec3(arg.vector()), engine::Vec3(r, g, b)) < 0.03F;
}

#pragma once

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace engine {

/// The size of the picture in pixels, whether or not anything shows it. It is never less than one pixel each way.
class Screen final : public System {
public:
    static Vec2 size() { return Service<Screen>().m_size; }
    static float width() { return size().x; }
    static float height() { return size().y; }

    static void SetSize(int width, int height) { Service<Screen>().m_size = {std::max(width, 1), std::max(height, 1)}; }

private:
    Vec2 m_size{1280, 720};
};

}  // namespace engine

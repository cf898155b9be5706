#pragma once

#include "engine/camera/virtual_camera.h"

namespace VorunGames::Camrig {

/// Cameras that take turns, so that every switch is a blend, even to the same shot.
class CameraRing {
public:
    /// The first turn goes to the camera after `index`.
    explicit CameraRing(int index) : m_index(index) {}

    std::vector<engine::Ref<engine::VirtualCamera>> cameras;

    int index() const { return m_index; }
    engine::VirtualCamera& current() const { return *cameras.at(static_cast<std::size_t>(m_index)); }

    /// Makes the next camera the current one, and the only one that is enabled.
    engine::VirtualCamera& Advance();
    void DisableAll() const;

private:
    int m_index;
};

}  // namespace VorunGames::Camrig

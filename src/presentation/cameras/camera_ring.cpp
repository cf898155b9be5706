/*
 * Steps through the cameras in a circle, leaving one enabled.
 */
#include "presentation/cameras/camera_ring.h"

namespace VorunGames::Camrig {

engine::VirtualCamera& CameraRing::Advance() {
    // With four cameras, 3 wraps to 0; a starting index of -1 also gives 0.
    m_index = m_index + 1 < std::ssize(cameras) ? m_index + 1 : 0;
    DisableAll();
    current().SetEnabled(true);
    return current();
}

void CameraRing::DisableAll() const {
    for (const engine::Ref<engine::VirtualCamera>& camera : cameras) {
        camera->SetEnabled(false);
    }
}

}  // namespace VorunGames::Camrig

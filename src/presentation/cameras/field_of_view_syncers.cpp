/*
 * Finds the two cameras at start, the one to change and the one to copy from.
 */
#include "presentation/cameras/field_of_view_syncers.h"

namespace VorunGames {

void Camrig::AbstractFieldOfViewSyncer::OnStarted() {
    m_cam = Find<engine::Camera>();
    m_main = FindSource();
}

engine::Ref<engine::Camera> Cameras::ParentCameraFieldOfViewSync::FindSource() const {
    const auto cameras = node().FindAllInParents<engine::Camera>();
    // The search begins at this node, so the first hit is its own camera. With none above, it
    // copies from itself.
    return cameras.size() > 1 ? cameras[1] : Find<engine::Camera>();
}

}  // namespace VorunGames

/*
 * Fits the field of view to a circle around the look-at point once the body has its place, and
 * trails changes with `Lag`. It acts before the aim, whose screen offset depends on the field of
 * view.
 */
#include "engine/camera/follow_zoom.h"

#include "engine/camera/target_group.h"
#include "engine/content/type_builder.h"

namespace engine {

void FollowZoom::Describe(TypeBuilder<FollowZoom>& type) {
    type.Field("width", &FollowZoom::width)
        .Field("damping", &FollowZoom::damping)
        .Field("minFieldOfView", &FollowZoom::minFieldOfView)
        .Field("maxFieldOfView", &FollowZoom::maxFieldOfView);
}

void FollowZoom::AfterStage(VirtualCamera& camera, CameraStage stage, CameraState& state, float seconds) {
    if (stage != CameraStage::Body || !state.lookAtPoint) {
        return;
    }
    const Ref<TargetGroup> group = camera.lookAt->Find<TargetGroup>();
    const float radius = std::max(width / 2, group ? group->radius() : 0);
    const float distance = glm::distance(state.finalPosition(), *state.lookAtPoint);
    // Width 2 seen from 10 metres gives 2 * atan(1 / 10), about 11.4 degrees.
    const float wanted = Clamp(2 * Atan2(radius, distance) * kRadToDeg, minFieldOfView, maxFieldOfView);
    m_fieldOfView = camera.isCut() ? wanted : wanted - Lag(wanted - m_fieldOfView, 0, damping, seconds);
    state.fieldOfView = m_fieldOfView;
}

}  // namespace engine

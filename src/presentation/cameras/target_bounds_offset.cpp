/*
 * Shifts a camera by shares of the measured size of the hub's aircraft. The size is taken when the
 * aircraft arrives and used after the Body stage.
 */
#include "presentation/cameras/target_bounds_offset.h"

#include "aircraft/controls/controls_trigger.h"
#include "presentation/hud/labels.h"
#include "presentation/hud/mesh_bounds.h"

namespace VorunGames::Camrig {

using Offset = CamrigTargetBoundsOffsetExtention;

void Offset::Describe(engine::TypeBuilder<Offset>& type) {
    type.Field("forward", &Offset::forward).Field("right", &Offset::right).Field("up", &Offset::up);
}

void Offset::OnCreated() {
    // Must come before Follow: if that call reports an aircraft at once, its enabling would
    // otherwise be undone.
    SetEnabled(false);
    Controls::Follow(*FindInParents<Controls::IControlTargetProvider>(),
                     engine::Bind(this, &Offset::OnControlTargetSet),
                     engine::Bind(this, &Offset::OnControlTargetBreak));
}

void Offset::OnControlTargetSet(const engine::Ref<engine::Node>& target) {
    SetEnabled(true);
    m_geometry = target->FindInChildren<Labels::GeometryLabel>()->node();
    m_bounds = UI::MeshBounds(*m_geometry);
}

void Offset::AfterStage(engine::VirtualCamera& /*camera*/, engine::CameraStage stage, engine::CameraState& state,
                        float /*seconds*/) {
    if (stage != engine::CameraStage::Body) {
        return;
    }
    // The mesh may have had no size when the aircraft arrived, so measuring is repeated here until
    // it has one.
    if (UI::HasNoSize(m_bounds) && m_geometry) {
        m_bounds = UI::MeshBounds(*m_geometry);
    }
    // The shares are in the view's own axes. A size of 16 along the third axis with forward at
    // -0.5 moves the camera 8 units back.
    state.positionCorrection += state.orientation * (m_bounds.size * engine::Vec3(right, up, forward));
}

}  // namespace VorunGames::Camrig
